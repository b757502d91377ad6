/*
 * Fills the table one row per parameter value, stepping both progressions in stored doubles. The
 * loops stay out of line so that no arithmetic moves ahead of the guard. TableValues and
 * ErrorFlags are not cleared here and must arrive zeroed.
 */
#include "FunctionTable.h"

#include <string>

#include "Extended.h"
#include "FpuControl.h"

namespace rgr {

using x87::Ext;
using x87::Store;

namespace {

[[gnu::noinline]] void TabulateBody(int N, Table& TableValues, Table& ErrorFlags, double An,
                                    double Ak, double Da, double Xn, double Dx, double I,
                                    Values& ArgValues, Values& ParamValues, int& CountA) {
  double a = An;
  int p = 0;
  while (a <= Ak && p < Capacity) {
    double x = Xn;
    for (int j = 0; j < N; ++j) {
      ArgValues[j] = x;
      if (x < 1) {
        TableValues[p][j] = Store(4 * Ext(I) - x87::Exp(Ext(a) * x));
      } else {
        const Ext s = Ext(a) * x + Ext(I) * I;
        if (s > 0)
          TableValues[p][j] = Store(Ext(x) * x * x / __builtin_sqrtl(s));
        else
          ErrorFlags[p][j] = 1.0;
      }
      // Also runs after the last argument, so a successor beyond the double range throws though no
      // column needs it.
      x = Store(Ext(x) + Dx);
    }
    ParamValues[p] = a;
    p = p + 1;
    a = Store(Ext(a) + Da);
  }
  // Skipped by an overflow, which leaves CountA as it was although rows may be written.
  CountA = p;
}

}  // namespace

void Tabulate(int N, Table& TableValues, Table& ErrorFlags, double An, double Ak, double Da,
              double Xn, double Dx, double I, Values& ArgValues, Values& ParamValues, int& CountA) {
  if (N > Capacity)
    throw CapacityError(u"Кол-во зн. арг. N должно быть не больше " + Utf16(std::to_string(Capacity)));
  x87::ExtendedPrecision guard;
  TabulateBody(N, TableValues, ErrorFlags, An, Ak, Da, Xn, Dx, I, ArgValues, ParamValues, CountA);
}

}  // namespace rgr
