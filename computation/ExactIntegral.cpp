#include "ExactIntegral.h"

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace rgr {

namespace {

// Bits the difference must be known to: enough to round it, and the error of an
// estimate against it, to double.
constexpr long kWanted = 128;
// The last is well beyond the some 1,200 bits the deepest cancellation takes: a guard
// that the loop never holds anything up.
constexpr mpfr_prec_t kFirstPrecision = 192, kLastPrecision = mpfr_prec_t{1} << 12;

// F(-800) < 2^-1135, far below half the smallest subnormal.
constexpr double kZeroUpTo = -800;
// From 1000 on, x^2 * e^x > 2^1461 and cos^2(6x) over the narrowest interval between
// doubles there (2^-43) integrates to more than 12 / pi^2 * 2^-129: beyond 2^1024.
constexpr double kInfiniteFrom = 1000;
// F(x) < 2^-2860 up to -2000: taken as 0 there, so e^x is never formed beyond MPFR's
// exponent range, at a cost far below what matters against F(hi) > 2^-1137.
constexpr double kTailUpTo = -2000;
constexpr long kTailExponent = -2860;
// The exponent of numbers whose sum is below half the smallest subnormal, 2^-1075.
constexpr long kNegligible = -1077;

// An MPFR number that frees itself.
struct Real {
  mpfr_t v;
  explicit Real(mpfr_prec_t p) { mpfr_init2(v, p); }
  ~Real() { mpfr_clear(v); }
  Real(const Real&) = delete;
  Real& operator=(const Real&) = delete;
};

// r = n / d + r * x, the step of a Horner scheme with exact rational coefficients.
void HornerStep(Real& r, const Real& x, long n, long d, mpfr_prec_t p) {
  Real c(p);
  mpfr_set_si(c.v, n, MPFR_RNDN);
  mpfr_div_si(c.v, c.v, d, MPFR_RNDN);
  mpfr_fma(r.v, r.v, x.v, c.v, MPFR_RNDN);
}

// Re P and Im P: P(x) = x^2 (1 - 12i) / 145 - 2x (-143 - 24i) / 21025 + 2 (-431 + 1692i) / 3048625.
void F(Real& out, double xd, mpfr_prec_t p) {
  Real x(p), re(p), im(p), c(p), s(p), t(p), e(p);
  mpfr_set_d(x.v, xd, MPFR_RNDN);
  mpfr_set_si(re.v, 0, MPFR_RNDN);
  HornerStep(re, x, 1, 145, p);
  HornerStep(re, x, 286, 21025, p);
  HornerStep(re, x, -862, 3048625, p);
  mpfr_set_si(im.v, 0, MPFR_RNDN);
  HornerStep(im, x, -12, 145, p);
  HornerStep(im, x, 48, 21025, p);
  HornerStep(im, x, 3384, 3048625, p);
  mpfr_mul_ui(t.v, x.v, 12, MPFR_RNDN);
  mpfr_sin_cos(s.v, c.v, t.v, MPFR_RNDN);
  // x^2 - 2x + 2 + cos * Re P - sin * Im P; the first part is at least 1 and outweighs
  // the rest, so nothing cancels here.
  mpfr_set_si(out.v, 1, MPFR_RNDN);
  HornerStep(out, x, -2, 1, p);
  HornerStep(out, x, 2, 1, p);
  mpfr_fma(out.v, c.v, re.v, out.v, MPFR_RNDN);
  mpfr_mul(t.v, s.v, im.v, MPFR_RNDN);
  mpfr_sub(out.v, out.v, t.v, MPFR_RNDN);
  mpfr_exp(e.v, x.v, MPFR_RNDN);
  mpfr_mul(out.v, out.v, e.v, MPFR_RNDN);
  mpfr_div_2ui(out.v, out.v, 1, MPFR_RNDN);
}

// v = sign * (F(hi) - F(lo)) at the precision it takes to round to double; false where
// the value is known to lie below half the smallest subnormal, and so to round to a zero
// of that sign, however little else of it is known.
bool Difference(mpfr_t v, double lo, double hi, int sign) {
  for (mpfr_prec_t p = kFirstPrecision;; p *= 2) {
    mpfr_set_prec(v, p);
    Real fLo(p), fHi(p);
    F(fHi, hi, p);
    if (lo > kTailUpTo)
      F(fLo, lo, p);
    else
      mpfr_set_zero(fLo.v, 1);
    mpfr_sub(v, fHi.v, fLo.v, MPFR_RNDN);
    if (sign < 0) mpfr_neg(v, v, MPFR_RNDN);
    // Each F is within 2^(its exponent - p + 8) of the truth: a few roundings at p bits.
    // F(lo) <= F(hi), so its exponent is at most one above that of F(hi) (which, above
    // kZeroUpTo, is never 0).
    long errorExponent = mpfr_get_exp(fHi.v) - long(p) + 10;
    if (lo <= kTailUpTo) errorExponent = std::max(errorExponent, kTailExponent) + 1;
    // Both v and its error below 2^-1077: the value is below 2^-1076.
    if (errorExponent <= kNegligible && (mpfr_zero_p(v) || mpfr_get_exp(v) <= kNegligible)) return false;
    if (!mpfr_zero_p(v)) {
      const long known = mpfr_get_exp(v) - errorExponent;
      if (known >= kWanted && mpfr_can_round(v, known, MPFR_RNDN, MPFR_RNDZ, 54)) return true;
    }
    if (p >= kLastPrecision) return true;
  }
}

}  // namespace

struct ExactIntegral::Exact {
  explicit Exact(mpfr_prec_t p) : value(p) {}
  Real value;
};

ExactIntegral::ExactIntegral(double C, double D) {
  if (C == D || std::isnan(C) || std::isnan(D)) {
    exact_ = std::make_unique<Exact>(kFirstPrecision);
    if (C == D)
      mpfr_set_zero(exact_->value.v, 1);
    else
      mpfr_set_nan(exact_->value.v);
  } else {
    // The integrand is never negative: the sign is that of D - C.
    const double lo = std::min(C, D), hi = std::max(C, D);
    const int sign = D > C ? 1 : -1;
    if (hi >= kInfiniteFrom) {
      value_ = sign * std::numeric_limits<double>::infinity();
      inRange_ = false;
      return;
    }
    if (hi > kZeroUpTo) {
      exact_ = std::make_unique<Exact>(kFirstPrecision);
      if (!Difference(exact_->value.v, lo, hi, sign)) exact_.reset();
    }
    if (!exact_) {
      value_ = std::copysign(0.0, sign);
      return;
    }
  }
  value_ = mpfr_get_d(exact_->value.v, MPFR_RNDN);
  inRange_ = std::isfinite(value_);
}

ExactIntegral::~ExactIntegral() = default;

double ExactIntegral::ErrorOf(double I) const {
  if (!inRange_ || !std::isfinite(I)) return std::numeric_limits<double>::quiet_NaN();
  // A value below half the smallest subnormal: it leaves I as it is, and gives a zero I
  // the sign opposite to its own.
  if (!exact_) return I != 0 ? I : -value_;
  Real e(mpfr_get_prec(exact_->value.v) + 64);
  mpfr_set_d(e.v, I, MPFR_RNDN);
  mpfr_sub(e.v, e.v, exact_->value.v, MPFR_RNDN);
  return mpfr_get_d(e.v, MPFR_RNDN);
}

void ReleaseExactCaches() { mpfr_free_cache(); }

}  // namespace rgr
