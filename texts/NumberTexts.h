// The conversions between numbers and the texts the window and the batch read and
// write (the entries, the integral, the grid's cells). They know nothing of the
// locale: the decimal separator is a parameter (platform/DecimalSeparator.h supplies
// the current one). Texts are UTF-16 code units, as a QString holds them; a character
// outside the grammar (any non-ASCII one included) simply rejects a text.
#pragma once

#include <string>
#include <string_view>

#include "ConversionError.h"

namespace rgr {

// Blanks (U+0020 only) around an optional sign, digits with an optional separator, and
// an optional exponent; built in x87 extended precision and rounded to double once.
// Throws ConversionError "'text' is not a valid floating point value", or
// FloatingPointOverflow for a value beyond the double range.
double ParseReal(std::u16string_view text, char16_t separator);

// Leading blanks, an optional sign, then decimal digits or $/x/X/0x-prefixed hexadecimal
// up to the end of the text; 32-bit signed range. Throws ConversionError
// "'text' is not a valid integer value".
int ParseInteger(std::u16string_view text);

// The general form with P significant digits: fixed-point for exponents in -3..P,
// scientific otherwise ("1,5E300", "1E-5"); "0", "INF", "-INF", "NAN" for the specials.
std::u16string RealText(double value, int P, char16_t separator);

std::u16string IntegerText(int value);

}  // namespace rgr
