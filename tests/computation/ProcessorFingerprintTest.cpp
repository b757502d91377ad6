// The x87 unit's fcos and f2xm1 are the parts of a result that could differ between
// makers of processors. These fingerprints of the integrand and the integral were
// measured on each maker's processor; a processor that gives other values shows here
// which part of the result differs. Measured: Intel Xeon, and AMD EPYC, whose
// integrand values differ from the Intel ones somewhere on the wide grid while
// everything else agrees.
#include <cpuid.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "Outcome.h"
#include "computation/Integral.h"

namespace rgr {
namespace {

// FNV-1a 64 over each double's bit pattern, least significant byte first.
class Fingerprint {
 public:
  void Add(double v) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (bits >> (8 * i)) & 0xFF;
      hash_ *= 0x100000001b3;
    }
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325;
};

std::string Vendor() {
  unsigned a, b, c, d;
  if (!__get_cpuid(0, &a, &b, &c, &d)) return "";
  char name[13] = {};
  std::memcpy(name, &b, 4);
  std::memcpy(name + 4, &d, 4);
  std::memcpy(name + 8, &c, 4);
  return name;
}

struct Measured {
  std::uint64_t grid;
  long faults;
  std::uint64_t cosineZeros;
};

const std::map<std::string, Measured> kMeasured = {
    {"GenuineIntel", {0xfb5e175cd65fd6dc, 31587, 0x8f96cc42d09d3e54}},
    {"AuthenticAMD", {0x2b9899144d07aa24, 31587, 0x8f96cc42d09d3e54}},
};

// f at x, a fault counting as -0.0.
double ValueOrMinusZero(double x, long& faults) {
  try {
    return Integrand(x);
  } catch (const FloatingPointOverflow&) {
    ++faults;
    return -0.0;
  }
}

TEST(ProcessorFingerprint, IntegrandAndIntegralAsMeasuredOnThisMaker) {
  const std::string vendor = Vendor();
  const auto measured = kMeasured.find(vendor);
  if (measured == kMeasured.end()) GTEST_SKIP() << "no values measured on a processor by '" << vendor << "'";
  const Measured& m = measured->second;

  Fingerprint grid;
  long faults = 0;
  for (long i = 0; i < (1L << 22); ++i) grid.Add(ValueOrMinusZero(-745.0 + double(i) * 0x1.6b8p-12, faults));
  EXPECT_EQ(grid.Value(), m.grid) << std::hex << grid.Value();
  EXPECT_EQ(faults, m.faults);

  Fingerprint zeros;
  long zeroFaults = 0;
  for (int k = 0; k < 3000; ++k) zeros.Add(ValueOrMinusZero((2.0 * k + 1.0) * M_PI / 12.0, zeroFaults));
  EXPECT_EQ(zeros.Value(), m.cosineZeros) << std::hex << zeros.Value();

  const struct {
    double C, D, I;
  } integrals[] = {{0, 1, 0x1.4c612feb21a8fp-2}, {0.1, 0.7, 0x1.f918ecc8b36ap-4}, {-3, 5, 0x1.2b65552354e64p+10}};
  for (const auto& c : integrals) {
    SCOPED_TRACE(std::to_string(c.C) + ".." + std::to_string(c.D));
    EXPECT_EQ(IntegralOutcome({}, 20, c.C, c.D, 0).I, c.I);
  }
}

}  // namespace
}  // namespace rgr
