// Which character separates the fields of a text file: what a spreadsheet writes
// depends on its language, ";" where the decimal mark is a comma, "," where it is a
// point (LibreOffice's default either way), a tab for "Unicode text".
#pragma once

#include <string>
#include <string_view>

namespace rgr {

inline constexpr char16_t kFieldSeparators[] = {u';', u'\t', u','};

// Each separator splits `text` into records as Fields.h does, comments and blank lines
// left out, since where a quoted field ends depends on it. If one of the first records
// (VariantsFile.h's kHeaderRowsLookedAt) is a header: the separator under which one of
// them names the most columns. Otherwise the one that
// splits the most records into exactly the ten entries; failing that, the one that
// splits the first record into the most fields. ";" on a tie, then a tab: a comma may be
// a decimal mark.
char16_t GuessFieldSeparator(std::u16string_view text);

// As a message names it: "«;»", "табуляцию", "«,»".
std::u16string SeparatorName(char16_t separator);

}  // namespace rgr
