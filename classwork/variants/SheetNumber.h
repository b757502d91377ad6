// A number cell of a workbook as an entry's text: the value the sheet holds, in full,
// never as the sheet happens to display it ("2,01E+01", "0,33").
#pragma once

#include <string>
#include <string_view>

namespace rgr {

// `stored` as a workbook's XML writes a number ("0.001", "2.0099999999999998",
// "1E-05"): its double in the shortest text that reads back to it, with `separator`
// before the fraction and the window's exponent ("1E-5", "1,5E300"). Anything else is
// given back as it stands.
std::u16string SheetNumberText(std::string_view stored, char16_t separator);

}  // namespace rgr
