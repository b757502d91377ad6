// The exponential skips the scaling by 2^0, which leaves its operand as it is: the bits
// must be those of the full sequence, scaling always, for every argument.
#include "computation/Extended.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "computation/FpuControl.h"

namespace rgr {
namespace {

using x87::Ext;

Ext Log2e() {
  Ext log2e;
  asm("fldl2e" : "=t"(log2e));
  return log2e;
}

// Splits v * log2(e) into an integer n and a remainder f, so that e^v = 2^f * 2^n. With rounding
// to nearest f stays within half a unit of 0, inside the range f2xm1 accepts; f2xm1 gives 2^f - 1,
// hence the 1 added before fscale.
Ext ExpScalingAlways(Ext v) {
  const Ext t = v * Log2e();
  Ext n;
  asm("frndint" : "=t"(n) : "0"(t));
  const Ext f = t - n;
  Ext m;
  asm("f2xm1" : "=t"(m) : "0"(f));
  Ext r;
  asm("fscale" : "=t"(r) : "0"(1.0L + m), "u"(n));
  return r;
}

// An x87 value fills 10 bytes; the rest of an Ext is padding that may differ between equal values.
// Unlike ==, this tells -0 from +0.
bool SameBits(Ext a, Ext b) { return std::memcmp(&a, &b, 10) == 0; }

struct ExpCase {
  const char* name;
  Ext v;
  bool unscaled;  // v * log2(e) rounds to 0
};

class ExpBits : public testing::TestWithParam<ExpCase> {};

TEST_P(ExpBits, AsWithTheScalingKept) {
  // Set before any x87 step, since both sequences round as the control word says.
  x87::ExtendedPrecision guard;
  const ExpCase& c = GetParam();
  // Pins the row to its side of the switch at ln(2) / 2, about 0.34657: 0.3465 gives 0.49989 and
  // rounds to 0, 0.3466 gives 0.50004 and rounds to 1.
  EXPECT_EQ(x87::RoundToInteger(c.v * Log2e()) == 0, c.unscaled);
  const Ext got = x87::Exp(c.v), want = ExpScalingAlways(c.v);
  EXPECT_TRUE(SameBits(got, want)) << double(got) << " against " << double(want);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ExpBits,
    testing::Values(ExpCase{"Zero", 0.0L, true}, ExpCase{"MinusZero", -0.0L, true},
                    ExpCase{"SmallestSubnormal", 0x1p-16445L, true},
                    ExpCase{"MinusSmallestDouble", -0x1p-1074L, true}, ExpCase{"Tiny", 1e-300L, true},
                    ExpCase{"Tenth", 0.1L, true}, ExpCase{"MinusTenth", -0.1L, true},
                    ExpCase{"JustUnderHalfStep", 0.3465L, true},
                    ExpCase{"MinusJustUnderHalfStep", -0.3465L, true},
                    ExpCase{"JustOverHalfStep", 0.3466L, false},
                    ExpCase{"MinusJustOverHalfStep", -0.3466L, false}, ExpCase{"One", 1.0L, false},
                    ExpCase{"MinusOne", -1.0L, false}, ExpCase{"Large", 700.0L, false},
                    ExpCase{"MinusLarge", -700.0L, false}),
    [](const testing::TestParamInfo<ExpCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rgr
