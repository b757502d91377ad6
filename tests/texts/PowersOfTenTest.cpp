#include "texts/PowersOfTen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace rgr {
namespace {

// 10^k as a binary integer, least significant 32-bit word first.
std::vector<std::uint32_t> PowerOfTen(int k) {
  std::vector<std::uint32_t> w{1};
  for (int i = 0; i < k; ++i) {
    std::uint64_t carry = 0;
    for (auto& x : w) {
      const std::uint64_t y = std::uint64_t(x) * 10 + carry;
      x = std::uint32_t(y);
      carry = y >> 32;
    }
    if (carry) w.push_back(std::uint32_t(carry));
  }
  return w;
}

bool Bit(const std::vector<std::uint32_t>& w, int i) { return (w[i / 32] >> (i % 32)) & 1; }

// The 64-bit significand and binary exponent of the extended value nearest to 10^k,
// rounded to nearest with ties to even.
void Nearest(int k, std::uint64_t& significand, int& exponent) {
  const auto w = PowerOfTen(k);
  int bits = int(w.size()) * 32;
  while (!Bit(w, bits - 1)) --bits;
  significand = 0;
  for (int i = 0; i < 64; ++i) significand = significand << 1 | (bits - 1 - i >= 0 && Bit(w, bits - 1 - i));
  exponent = bits - 64;
  if (exponent <= 0) return;
  const bool roundBit = Bit(w, exponent - 1);
  bool sticky = false;
  for (int i = 0; i < exponent - 1; ++i) sticky = sticky || Bit(w, i);
  if (roundBit && (sticky || (significand & 1))) {
    if (++significand == 0) {
      significand = std::uint64_t{1} << 63;
      ++exponent;
    }
  }
}

void ExpectNearest(long double value, int k) {
  SCOPED_TRACE("10^" + std::to_string(k));
  std::uint64_t significand;
  int exponent;
  Nearest(k, significand, exponent);
  int e;
  const long double fraction = std::frexp(value, &e);  // value = fraction * 2^e, fraction in [0.5, 1)
  EXPECT_EQ(std::uint64_t(std::ldexp(fraction, 64)), significand);
  EXPECT_EQ(e - 64, exponent);
}

TEST(PowersOfTen, EachIsTheNearestExtendedValue) {
  for (int a = 0; a < 32; ++a) ExpectNearest(powers::kOnes[a], a);
  for (int b = 0; b < 16; ++b) ExpectNearest(powers::kThirtyTwos[b], 32 * b);
  for (int c = 0; c < 10; ++c) ExpectNearest(powers::kFiveHundredTwelves[c], 512 * c);
}

}  // namespace
}  // namespace rgr
