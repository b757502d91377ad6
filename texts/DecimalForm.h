// The 18-digit decimal form of a double's magnitude and its rounding to fewer digits,
// shared by the general number texts and the chart's axis labels.
#pragma once

#include <cstdint>
#include <string>

namespace rgr {

inline constexpr int kFormDigits = 18;

struct DecimalForm {
  std::uint64_t digits;  // kFormDigits digits, the first nonzero
  int X;                 // magnitude = 0.d1d2... * 10^X
};

// magnitude must be finite and positive. The magnitude is scaled by 10^(18-E) in x87
// extended precision, E estimated from the binary exponent, and rounded to an integer
// (ties to even), dividing by ten again when that reaches 10^18. The 18th digit may be
// one unit off an exact rounding; these steps decide the rare ties that depend on it.
DecimalForm DecimalFormOf(double magnitude);

// The first P digits (1 <= P <= 18), raised by one unit when digit P+1 is 5 or more; a
// carry out of the first digit leaves "1" and raises X. Trailing zeros are dropped.
std::u16string RoundedDigits(DecimalForm& form, int P);

}  // namespace rgr
