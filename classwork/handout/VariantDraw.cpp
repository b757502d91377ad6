#include "VariantDraw.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "computation/Errors.h"
#include "texts/NumberTexts.h"

namespace rgr {

namespace {

// A whole number from lo to hi by a mapping of our own: the standard distributions
// differ between libraries, and a seed must make the same handout anywhere. The bias of
// the remainder is below 2^-58.
int Draw(std::mt19937_64& generator, int lo, int hi) {
  return lo + int(generator() % std::uint64_t(hi - lo + 1));
}

template <std::size_t n>
int Pick(std::mt19937_64& generator, const int (&choices)[n]) {
  return choices[Draw(generator, 0, int(n) - 1)];
}

// `units` of 10^-places as a course writes it: "0,0001", "-0,5", "2" (RealText would
// give "1E-4").
std::u16string FixedPointText(int units, int places, char16_t separator) {
  int scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  const int magnitude = std::abs(units);
  std::u16string text = Utf16((units < 0 ? "-" : "") + std::to_string(magnitude / scale));
  std::string fraction = std::to_string(scale + magnitude % scale).substr(1);  // keeps leading zeros
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) {
    text += separator;
    text += Utf16(fraction);
  }
  return text;
}

constexpr int kTenths = 1, kHundredths = 2;

}  // namespace

DrawnVariant DrawVariant(std::mt19937_64& generator, char16_t separator) {
  // Limits within [-0.5, 3], 0.3 to 1.5 apart, so that even Eps = 0.0001 is met within
  // some sixteen passes.
  const int C = Draw(generator, -5, 20);
  const int D = C + Draw(generator, 3, std::min(15, 30 - C));
  const int EpsPlaces = Draw(generator, 2, 4);
  const int Km = Draw(generator, 10, 25);
  const int Xn = Draw(generator, -10, 10);
  const int Dx = Pick(generator, {10, 20, 25, 50});
  const int N = Draw(generator, 5, 15);
  const int An = 10 * Draw(generator, -10, 20);
  const int Da = Pick(generator, {10, 20, 25, 50, 100});
  const int paramCount = Draw(generator, 2, 4);
  const int Ak = An + (paramCount - 1) * Da;
  return {{FixedPointText(C, kTenths, separator), FixedPointText(D, kTenths, separator),
           FixedPointText(1, EpsPlaces, separator), IntegerText(Km), FixedPointText(Xn, kTenths, separator),
           FixedPointText(Dx, kHundredths, separator), IntegerText(N), FixedPointText(An, kHundredths, separator),
           FixedPointText(Ak, kHundredths, separator), FixedPointText(Da, kHundredths, separator)},
          paramCount};
}

}  // namespace rgr
