// Why a variant's number was refused, when the reason is the file's decimal separator:
// the same text reads as a number with the other one. Files travel between machines
// whose locales differ, and the refusal alone ("'0.001' is not a valid floating point
// value") does not say what to do.
#pragma once

#include <string>

#include "run/RunRecord.h"

namespace rgr {

// What the teacher can do about it: run the command line again with the option that
// reads the file, or, in a window that reads the mark the file's numbers mostly have,
// mend the number in the file.
enum class SlipRemedy { Option, MendTheFile };

// "запятая" or "точка"; "запятой" or "точкой" for "с …".
std::u16string MarkName(char16_t separator, bool instrumental);

// "строка 3, поле Eps: «0.001» записано с точкой, а числа читаются с запятой; ..." for a
// run refused that way, with the remedy; empty otherwise.
std::u16string SeparatorHint(const RunRecord& run, int line, SlipRemedy remedy = SlipRemedy::Option);

}  // namespace rgr
