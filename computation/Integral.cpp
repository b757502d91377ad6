#include "Integral.h"

#include "Extended.h"
#include "FpuControl.h"
#include "Trapezoid.h"

namespace rgr {

using x87::Ext;

namespace {

// e^x first, then x*x, then the product; cos(6x) is formed once and used twice,
// which is bit-identical to evaluating it twice.
inline double F(double x) {
  const Ext c = x87::Cos(6.0L * x);
  const Ext t1 = x87::Exp(x) * (Ext(x) * x);
  return x87::Store(c * (c * t1));
}

// Out of line so that nothing in them is computed before the caller's
// ExtendedPrecision has set the control word.
[[gnu::noinline]] double IntegrandBody(double x) { return F(x); }

[[gnu::noinline]] void IntegrateBody(int Km, double& I, int& NotFound, double C, double D,
                                     double Eps, int& FoundPass) {
  TrapezoidPasses(F, Km, I, NotFound, C, D, Eps, FoundPass);
}

}  // namespace

double Integrand(double x) {
  x87::ExtendedPrecision guard;
  return IntegrandBody(x);
}

void Integrate(int Km, double& I, int& NotFound, double C, double D, double Eps, int& FoundPass) {
  x87::ExtendedPrecision guard;
  IntegrateBody(Km, I, NotFound, C, D, Eps, FoundPass);
}

}  // namespace rgr
