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
constexpr mpfr_prec_t kFirstPrecision = 192, kLastPrecision = mpfr_prec_t{1} << 20;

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

}  // namespace

struct ExactIntegral::Exact {
  explicit Exact(mpfr_prec_t p) : value(p) {}
  Real value;
};

ExactIntegral::ExactIntegral(double C, double D) {
  mpfr_prec_t p = kFirstPrecision;
  for (;;) {
    exact_ = std::make_unique<Exact>(p);
    mpfr_t& v = exact_->value.v;
    if (C == D || std::isnan(C) || std::isnan(D)) {
      mpfr_set_si(v, 0, MPFR_RNDN);
      if (C != D) mpfr_set_nan(v);
      break;
    }
    Real fc(p), fd(p);
    F(fc, C, p);
    F(fd, D, p);
    mpfr_sub(v, fd.v, fc.v, MPFR_RNDN);
    if (!mpfr_number_p(v)) break;
    // Each F is within 2^(its exponent - p + 8) of the truth: a few roundings at p bits.
    const long largest = std::max(mpfr_get_exp(fc.v), mpfr_get_exp(fd.v));
    const long known = mpfr_zero_p(v) ? 0 : mpfr_get_exp(v) - (largest - long(p) + 8);
    if ((known >= kWanted && mpfr_can_round(v, known, MPFR_RNDN, MPFR_RNDZ, 54)) || p >= kLastPrecision) break;
    p *= 2;
  }
  value_ = mpfr_get_d(exact_->value.v, MPFR_RNDN);
  inRange_ = std::isfinite(value_);
}

ExactIntegral::~ExactIntegral() = default;

double ExactIntegral::ErrorOf(double I) const {
  if (!inRange_ || !std::isfinite(I)) return std::numeric_limits<double>::quiet_NaN();
  Real e(mpfr_get_prec(exact_->value.v) + 64);
  mpfr_set_d(e.v, I, MPFR_RNDN);
  mpfr_sub(e.v, e.v, exact_->value.v, MPFR_RNDN);
  return mpfr_get_d(e.v, MPFR_RNDN);
}

}  // namespace rgr
