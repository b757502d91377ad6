// x^2 * e^x * cos^2(6x) as one block of x87 instructions with nothing around it: no
// range test for fcos, no overflow checks, no control-word guard; and the trapezoid
// passes over it as plain x87 loops. They are the floor against which the benchmarks
// measure our code, and an independent formulation that the tests hold Integrand and
// Integrate to, bit for bit, where |6x| < 2^63 and nothing overflows.
#pragma once

#include <vector>

namespace rgr::bare {

inline double Integrand(double x) {
  static const float six = 6.0f;
  double r;
  asm("fldl %[x]\n\t"             // x
      "fld %%st(0)\n\t"           // x, x
      "fmul %%st(0), %%st\n\t"    // x*x, x
      "fldl2e\n\t"                // log2e, x*x, x
      "fmul %%st(2), %%st\n\t"    // t, x*x, x
      "fld %%st(0)\n\t"           // t, t, x*x, x
      "frndint\n\t"               // n, t, x*x, x
      "fxch %%st(1)\n\t"          // t, n, x*x, x
      "fsub %%st(1), %%st\n\t"    // f = t - n, n, x*x, x
      "f2xm1\n\t"                 // 2^f - 1, n, x*x, x
      "fld1\n\t"                  // 1, 2^f - 1, n, x*x, x
      "faddp\n\t"                 // 2^f, n, x*x, x
      "fscale\n\t"                // e^x, n, x*x, x
      "fstp %%st(1)\n\t"          // e^x, x*x, x
      "fmulp\n\t"                 // t1, x
      "fxch %%st(1)\n\t"          // x, t1
      "fmuls %[six]\n\t"          // 6x, t1
      "fcos\n\t"                  // c, t1
      "fmul %%st, %%st(1)\n\t"    // c, c*t1
      "fmulp\n\t"                 // c*c*t1
      "fstpl %[r]"
      : [r] "=m"(r)
      : [x] "m"(x), [six] "m"(six)
      : "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
  return r;
}

// The passes of Integrate with Eps = 0: every sum in the x87 unit, rounded to double as
// it is stored. Each pass's step, estimate and difference from the one before.
struct Pass {
  double h, I, d;
};

inline std::vector<Pass> Passes(int Km, double C, double D) {
  using Ext = long double;
  std::vector<Pass> passes;
  const double fa = Integrand(C), fb = Integrand(D);
  double I = 0.0;
  for (int k = 1, n = 2; k <= Km; ++k, n *= 2) {
    const double h = double((Ext(D) - C) / n);
    double x = double(Ext(C) + h);
    const double Prev = I;
    I = 0.0;
    for (int i = 1; i < n; ++i) {
      I = double(Ext(Integrand(x)) + I);
      x = double(Ext(x) + h);
    }
    I = double((Ext(fa) / 2 + Ext(fb) / 2 + I) * h);
    passes.push_back({h, I, double(__builtin_fabsl(Ext(Prev) - I))});
  }
  return passes;
}

// The estimate of the last of Km >= 1 passes.
inline double Integrate(int Km, double C, double D) { return Passes(Km, C, D).back().I; }

}  // namespace rgr::bare
