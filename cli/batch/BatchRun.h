// The batch mode: every variant of a file run as the Run button runs it in a freshly
// started window (RunCommand.h), with no window at all, and what the window would show
// written out from the run's record (VariantResult.h), one variant as soon as it is
// done. A check writes instead whether each student's answer is the window's, one line
// a variant and "верно K из N" last. The file is read as VariantsFile.h reads it.
#pragma once

#include <QString>
#include <cstdio>
#include <string_view>

#include "report/Report.h"

namespace rgr {

enum class BatchFormat { Jsonl, Csv };

// Where each variant's report goes, if anywhere: DIR/NAME.pdf, .odt or .docx, named after the
// variant's id and student (ReportNames.h), the title page filled in from them.
struct BatchReports {
  QString folder;  // empty: no reports
  ReportFormat format = ReportFormat::Pdf;
  TitleBlock title;  // for the whole class; a variant's own field wins over each
};

struct BatchSettings {
  BatchFormat format = BatchFormat::Jsonl;
  BatchReports reports;
  double maxSeconds = 0;  // 0: no limit
  char16_t separator = 0;  // how the file's numbers are written and the output writes them; 0: as the file's own are, else as the locale's
  QString summary;        // the summary's file; empty: none
  bool check = false;     // judge the answers instead of writing results
  double tolerance = 0;   // for the check: the relative difference an answer may have
  QString sheet;          // a workbook's sheet; empty: its first
  bool progress = false;  // show how far it has come on `err`, a terminal
};

// Every write is checked: one that fails (a full disk, a closed pipe with SIGPIPE
// ignored), of a result, a message or a report, ends the batch at once with its reason
// on `err`; the summary is written whole when the batch ends, or not at all. A variant
// whose integral runs longer than `maxSeconds` is given up and written as cancelled,
// and the batch goes on. Returns 1 when the file could not be read, a line was bad (its
// message went to `err`), a write failed or, for a check, an answer was not right; 0
// otherwise. Needs a QApplication (the chart is drawn for the reports), on any
// platform: the offscreen one will do.
int RunBatch(std::string_view bytes, std::FILE* out, std::FILE* err, const BatchSettings& settings);

}  // namespace rgr
