#include "computation/FpuControl.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "computation/FunctionTable.h"
#include "computation/Integral.h"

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

// The node and sum chains are added in SSE: its rounding and flushing, as a caller may
// have left them, must not matter either, and come back afterwards.
TEST(ExtendedPrecision, ResultsDoNotDependOnTheCallersSseControl) {
  auto integral = [] {
    double I = 0.0;
    int NotFound = 0, FoundPass = 0;
    Integrate(12, I, NotFound, 0.1, 0.7, 0, FoundPass);
    return I;
  };
  const double expected = integral();
  const std::uint32_t original = x87::SseControl();
  // Rounding down, up, toward zero; then flushing subnormals to zero, in and out.
  for (std::uint32_t setting : {0x2000u, 0x4000u, 0x6000u, 0x8040u}) {
    SCOPED_TRACE(setting);
    const std::uint32_t changed = (original & ~0xE040u) | setting;
    x87::SetSseControl(changed);
    const double I = integral();
    const std::uint32_t after = x87::SseControl();
    x87::SetSseControl(original);
    EXPECT_EQ(I, expected);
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
