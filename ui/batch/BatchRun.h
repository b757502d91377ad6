// The batch mode: every variant of a file run as the Run button runs it in a freshly
// started window (RunCommand.h), with no window at all, and what the window would show
// written out from the run's record, one variant as soon as it is done. JSON lines:
// {"line", "entries", "ending" (found, not-found, refused, failed or cancelled), "box":
// {"kind" (message, error or none), "caption", "text"}, "integral", "grid" (20 rows of
// 20 cell texts), "passes": [{"pass", "subintervals", "estimate", "difference"}]}. CSV: a line with the line
// number, the box text (for a run given up, how it ended) and the integral, the grid as
// "Сохранить как…" writes it, and an empty line. With a report folder, each variant's report goes there as well.
#pragma once

#include <QIODevice>
#include <QString>
#include <cstdio>

namespace rgr {

enum class BatchFormat { Jsonl, Csv };

// Where each variant's report goes, if anywhere: DIR/variant-LINE.pdf or .odt.
struct BatchReports {
  QString folder;  // empty: no reports
  bool odt = false;
};

// Every write is checked: one that fails (a full disk, a closed pipe with SIGPIPE
// ignored), of a result, a message or a report, ends the batch at once with its reason
// on `err`. A variant whose integral runs longer than `maxSeconds` (0: no limit) is
// given up and written as cancelled, and the batch goes on. Returns 1 when a line was
// bad (its message went to `err`) or a write failed, 0 otherwise. Needs a QApplication
// (the chart is drawn for the reports), on any platform: the offscreen one will do.
int RunBatch(QIODevice& in, std::FILE* out, std::FILE* err, BatchFormat format, const BatchReports& reports = {},
             double maxSeconds = 0);

}  // namespace rgr
