// A variants file whatever it is: a text (VariantsFile.h) or a workbook
// (SpreadsheetCells.h), told apart by its first bytes, not its name: it may come on
// standard input.
#pragma once

#include <QString>
#include <string_view>

#include "classwork/variants/VariantsFile.h"

namespace rgr {

// `sheet` chooses a workbook's sheet (empty: the first); a text has none, which is told
// as a warning. `separator` writes a workbook's numbers.
VariantsFile ReadVariantsSource(std::string_view bytes, const QString& sheet, char16_t separator);

}  // namespace rgr
