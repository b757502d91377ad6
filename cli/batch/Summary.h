// One row per variant for a spreadsheet to sort and filter: the line, id and name, the
// ten entries as typed, the box's kind and text, the integral, the passes made and the
// pass that met Eps; for a check also the answer, the verdict, the expected value and
// the relative difference. CSV in the output's convention (fields split by ";" where
// numbers have a decimal comma), after a byte order mark and under a header row; the
// verdict as the check's line says it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "classwork/variants/VariantsFile.h"
#include "classwork/verdicts/Verdict.h"
#include "run/RunRecord.h"

namespace rgr {

class Summary {
 public:
  Summary(char16_t separator, bool checked);

  // `verdict` for a check; null otherwise.
  void Add(const Variant& variant, const RunRecord& run, const Verdict* verdict);
  QByteArray Csv() const;

 private:
  char16_t separator_;
  bool checked_;
  QList<QStringList> rows_;
};

}  // namespace rgr
