// Which character separates the fields of a text file: what a spreadsheet writes
// depends on its language, ";" where the decimal mark is a comma, "," where it is a
// point (LibreOffice's default either way), a tab for "Unicode text".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rgr {

inline constexpr char16_t kFieldSeparators[] = {u';', u'\t', u','};

// From the first of `lines` (comments and blank lines left out) if it is a header: the
// separator under which it names the most columns. Otherwise the one that splits the
// most lines into exactly the ten entries; failing that, the one that splits the first
// line into the most fields. ";" on a tie, then a tab: a comma may be a decimal mark.
char16_t GuessFieldSeparator(const std::vector<std::u16string_view>& lines);

// As a message names it: "«;»", "табуляцию", "«,»".
std::u16string SeparatorName(char16_t separator);

}  // namespace rgr
