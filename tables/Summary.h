// One row per variant for a spreadsheet to sort and filter: the line, id and name, the
// ten entries as typed, the box's kind and text, the integral, the passes made and the
// pass that met Eps; for a check also the answer, the verdict's word and its reason as
// the check's line says them, the expected value and the relative difference. Saved as
// CSV in the output's convention (fields split by ";" where numbers have a decimal
// comma) after a byte order mark, or, for a name ending in .xlsx, as a workbook with the
// verdicts coloured and numbers as numbers: the id, the entries, the answer and the
// expected value too where they read as numbers with the run's decimal mark.
#pragma once

#include <QList>
#include <QString>

#include "classwork/variants/VariantsFile.h"
#include "classwork/verdicts/Verdict.h"
#include "XlsxTable.h"
#include "run/RunRecord.h"

namespace rgr {

// How the summary marks a verdict: right good, unchecked in doubt, the rest bad.
SheetCell::Mark VerdictMark(const Verdict& verdict);

class Summary {
 public:
  Summary(char16_t separator, bool checked);

  // `verdict` for a check; null otherwise.
  void Add(const Variant& variant, const RunRecord& run, const Verdict* verdict);
  // Whole or not at all; throws SaveError.
  void Save(const QString& path) const;

 private:
  char16_t separator_;
  bool checked_;
  QList<QList<SheetCell>> rows_;
};

}  // namespace rgr
