// Why a variant's number was refused, when the reason is the file's decimal separator:
// the same text reads as a number with the other one. Files travel between machines
// whose locales differ, and the refusal alone ("'0.001' is not a valid floating point
// value") does not say what to do.
#pragma once

#include <string>

#include "run/RunRecord.h"

namespace rgr {

// "строка 3, поле Eps: «0.001» записано с точкой, а числа читаются с запятой; ..." for a
// run refused that way, with the option that reads it; empty otherwise.
std::u16string SeparatorHint(const RunRecord& run, int line);

}  // namespace rgr
