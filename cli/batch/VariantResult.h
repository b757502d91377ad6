// A variant's result as the batch writes it to standard output, drawn from its run's
// record: a JSON line, or CSV as "Сохранить как…" writes the grid.
#pragma once

#include <QByteArray>
#include <QString>

#include "classwork/variants/VariantsFile.h"
#include "run/RunRecord.h"

namespace rgr {

// {"line", "id" and "name" (where the file has them), "entries", "ending" (found,
// not-found, refused, failed or cancelled), "box": {"kind" (message, error or none),
// "caption", "text"}, "integral", "grid" (20 rows of 20 cell texts), "passes":
// [{"pass", "subintervals", "estimate", "difference"}]}, and a line end.
QByteArray JsonResult(const Variant& variant, const VariantsFile& file, const RunRecord& run);

// A line with the line number, the box text (for a run given up, how it ended) and the
// integral; the grid as "Сохранить как…" writes it; an empty line.
QByteArray CsvResult(const Variant& variant, const RunRecord& run);

}  // namespace rgr
