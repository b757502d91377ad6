// A name from a class file as a terminal's line or a window's cell can show it: nothing
// in it moves the cursor, changes the colours or turns the text around unseen.
#pragma once

#include <string>
#include <string_view>

namespace rgr {

// Marks that reorder the text around them unseen (U+061C, U+200E, U+200F,
// U+202A–U+202E, U+2066–U+2069): a text holding them shows otherwise than it is spelt.
bool IsBidiControl(char16_t c);

// The text with its control characters shown: a line break (LF, CR, CR LF, U+2028,
// U+2029) as " ⏎ "; any other C0 character as its picture (U+2400 + c: "␉", "␛"), DEL
// as "␡"; a C1 character and a bidirectional control as its code, "<U+009B>",
// "<U+202E>". Everything else, surrogate pairs included, is kept as it is.
std::u16string VisibleText(std::u16string_view text);

}  // namespace rgr
