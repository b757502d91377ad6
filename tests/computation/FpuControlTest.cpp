#include "FpuControl.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "FunctionTable.h"
#include "Integral.h"

namespace rgr {
namespace {

// Whatever precision and rounding a caller left in the x87 unit, the results are
// those of a 64-bit significand rounded to nearest, and the caller's setting is back
// afterwards.
TEST(ExtendedPrecision, ResultsDoNotDependOnTheCallersControlWord) {
  double I = 0.0;
  int NotFound = 0, FoundPass = 0;
  Integrate(4, I, NotFound, 0, 1, 0, FoundPass);
  const double expected = I;
  const double expectedF = Integrand(0.7);

  const std::uint16_t original = x87::ControlWord();
  // Precision 53 bits with rounding up; then precision 24 bits with rounding toward zero.
  for (std::uint16_t setting : {std::uint16_t{0x0A00}, std::uint16_t{0x0C00}}) {
    const std::uint16_t changed = (original & ~0x0F00) | setting;
    x87::SetControlWord(changed);
    double i = 0.0;
    Integrate(4, i, NotFound, 0, 1, 0, FoundPass);
    const double f = Integrand(0.7);
    const std::uint16_t after = x87::ControlWord();
    x87::SetControlWord(original);
    EXPECT_EQ(i, expected);
    EXPECT_EQ(f, expectedF);
    EXPECT_EQ(after, changed);
  }
}

TEST(ExtendedPrecision, RestoresTheControlWordWhenAFaultEndsTheRun) {
  const std::uint16_t original = x87::ControlWord();
  const std::uint16_t changed = (original & ~0x0F00) | 0x0200;
  x87::SetControlWord(changed);
  double I = 0.0;
  int NotFound = 0, FoundPass = 0;
  bool threw = false;
  try {
    Integrate(1, I, NotFound, 700, 0, 0, FoundPass);
  } catch (const FloatingPointOverflow&) {
    threw = true;
  }
  const std::uint16_t after = x87::ControlWord();
  x87::SetControlWord(original);
  EXPECT_TRUE(threw);
  EXPECT_EQ(after, changed);
}

}  // namespace
}  // namespace rgr
