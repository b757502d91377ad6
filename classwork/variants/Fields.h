// The fields of one line of a variants file, and the blanks around a text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rgr {

// Fields are separated by `separator` (";", a tab or ","). A field whose first
// character is a quote runs to the next lone quote, separators included, with "" for a
// quote inside, as spreadsheets write CSV; what follows the closing quote up to the
// separator is kept.
std::vector<std::u16string> SplitFields(std::u16string_view line, char16_t separator);

// Without the spaces and tabs around it.
std::u16string_view TrimBlanks(std::u16string_view text);

}  // namespace rgr
