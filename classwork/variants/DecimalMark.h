// Which decimal mark a class file's numbers are written with, for a reader that has no
// option to be told: a file exported where the decimal mark is "." travels to machines
// where it is ",", and the other way round.
#pragma once

#include "VariantsFile.h"

namespace rgr {

// The other mark of "," and "." where the real entries of the file's variants hold
// that one and never `usual`; `usual` otherwise.
char16_t FileDecimalMark(const VariantsFile& file, char16_t usual);

}  // namespace rgr
