// The integral of x^2 * e^x * cos^2(6x) from C to D from its antiderivative, for holding
// the trapezoid estimates to. With cos^2 = (1 + cos 12x) / 2 and x^2 * e^(ax) integrated
// by parts (a = 1 + 12i),
//   F(x) = e^x / 2 * (x^2 - 2x + 2 + cos(12x) * Re P(x) - sin(12x) * Im P(x)),
//   P(x) = x^2 / a - 2x / a^2 + 2 / a^3,
// positive and increasing. F(D) - F(C) is evaluated in MPFR at a precision raised until
// the difference is known well enough to round correctly to double (Ziv's strategy), or
// to lie below half the smallest subnormal: then it is a zero with the sign of D - C.
// The deepest cancellation, between limits within 2^-358 of zero, takes some 1,200 bits.
// Where no limit reaches above -800 the value is known to be such a zero without MPFR;
// where one reaches 1000 it is beyond the largest double even over the narrowest
// interval. Right for any finite limits; NaN for a NaN limit.
#pragma once

#include <memory>

namespace rgr {

class ExactIntegral {
 public:
  ExactIntegral(double C, double D);
  ~ExactIntegral();
  ExactIntegral(const ExactIntegral&) = delete;
  ExactIntegral& operator=(const ExactIntegral&) = delete;

  // False where the exact value lies beyond the largest double.
  bool InRange() const { return inRange_; }
  // The exact value correctly rounded to double; infinite where not InRange().
  double Value() const { return value_; }
  // I minus the exact value, correctly rounded; NaN where not InRange() or I is not finite.
  double ErrorOf(double I) const;

 private:
  struct Exact;
  // None where only the sign of the value matters: a zero or an infinity.
  std::unique_ptr<Exact> exact_;
  double value_ = 0;
  bool inRange_ = true;
};

// MPFR keeps constants it has computed (pi for the cosine) per thread, for as long as
// the thread lives; a thread that worked out an exact value and is about to end gives
// them back here.
void ReleaseExactCaches();

}  // namespace rgr
