// The exact integral over the limits that cost it most: where e^x leaves MPFR's range or
// the double range, where F(D) and F(C) cancel deepest, and where the value is a
// subnormal. One benchmark a pair, named by it; the slowest is the worst case.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <numbers>
#include <string>

#include "computation/ExactIntegral.h"

namespace {

struct Limits {
  const char* name;
  double C, D;
};

// A zero of cos(6x) where x^2 * e^x is beyond the double range.
constexpr double kCosZero = 2845 * (std::numbers::pi / 12);

const Limits kLimits[] = {
    {"both_below_exp_range", -1e9, -9e8},
    {"both_below_exp_range_reversed", -9e8, -1e9},
    {"both_above_exp_range", 9e8, 1e9},
    {"lowest_to_highest", -DBL_MAX, DBL_MAX},
    {"lowest_to_one", -DBL_MAX, 1},
    {"adjacent_at_minus_1e9", -1e9, std::nextafter(-1e9, 0.0)},
    {"adjacent_at_minus_799", -799, std::nextafter(-799.0, 0.0)},
    {"adjacent_at_700", 700, std::nextafter(700.0, 1000.0)},
    {"adjacent_at_999", 999, std::nextafter(999.0, 1000.0)},
    {"adjacent_at_cos_zero_near_745", kCosZero, std::nextafter(kCosZero, 800.0)},
    {"subnormal_e_x", -740, -739},
    {"subnormal_value", -756, -755},
    {"smallest_subnormals_across_zero", -DBL_TRUE_MIN, DBL_TRUE_MIN},
    {"zero_to_smallest_subnormal", 0, DBL_TRUE_MIN},
    {"near_zero_rounds_to_smallest_subnormal", 0, 0x1.3p-358},
    {"tiny_interval_near_zero", 1e-200, 2e-200},
    {"zero_to_one", 0, 1},
};

void BM_ExactIntegral(benchmark::State& state, double C, double D) {
  for (auto _ : state) {
    const rgr::ExactIntegral exact(C, D);
    benchmark::DoNotOptimize(exact.Value());
  }
}

const bool kRegistered = [] {
  for (const Limits& limits : kLimits)
    benchmark::RegisterBenchmark((std::string("BM_ExactIntegral/") + limits.name).c_str(), BM_ExactIntegral,
                                 limits.C, limits.D)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
