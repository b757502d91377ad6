// Axis labels in the pattern "#,##0.###": at most three decimals (rounded half away
// from zero, trailing zeros dropped), at least one integer digit, the integer digits in
// groups of three. Locale-free: the caller passes both separators; a group separator of
// 0 means no grouping. Magnitudes of 10^18 and more, infinities and NaN, which the
// pattern cannot hold, get the general 15-digit form instead.
#pragma once

#include <string>

namespace rgr {

std::u16string AxisLabelText(double value, char16_t decimalSeparator, char16_t groupSeparator);

}  // namespace rgr
