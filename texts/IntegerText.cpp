/*
 * Writes an int in plain decimal, "-" first for negatives, ungrouped.
 */
#include <string>

#include "NumberTexts.h"
#include "computation/Errors.h"

namespace rgr {

std::u16string IntegerText(int value) { return Utf16(std::to_string(value)); }

}  // namespace rgr
