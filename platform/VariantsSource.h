// A variants file whatever it is: a text (VariantsFile.h) or a workbook
// (SpreadsheetCells.h), told apart by its first bytes, not its name: it may come on
// standard input. Its numbers are read with the decimal mark they are written with, so
// that a file travels between machines whose locales differ.
#pragma once

#include <QString>
#include <string_view>

#include "classwork/variants/VariantsFile.h"

namespace rgr {

// `sheet` chooses a workbook's sheet (empty: the first); a text has none, which is told
// as a warning. The file's decimal mark is `forced` where that is not 0, else the one
// its real entries are written with (DecimalMark.h), `usual` failing a sign of either;
// it is kept as the file's decimalMark, and a workbook's number cells are written with it.
VariantsFile ReadVariantsSource(std::string_view bytes, const QString& sheet, char16_t usual, char16_t forced = 0);

}  // namespace rgr
