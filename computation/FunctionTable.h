// The table of y(x, a, b) = 4b - e^(a*x) for x < 1, x^3 / sqrt(a*x + b^2) otherwise,
// with b the integral I, for the parameter values a = An, An + Da, ... while a <= Ak
// and the N argument values x = Xn, Xn + Dx, ... (both accumulated by addition).
// Where a*x + b^2 <= 0 the value does not exist: ErrorFlags gets 1.0 and TableValues
// keeps its 0.0. Extended intermediates, stored doubles checked for overflow.
// The arrays hold Capacity values each way: N > Capacity throws CapacityError before
// anything is written, and the parameter progression stops after Capacity values
// (a Da <= 0 would otherwise never reach beyond Ak).
#pragma once

#include "Errors.h"

namespace rgr {

inline constexpr int Capacity = 20;

using Values = double[Capacity];
using Table = double[Capacity][Capacity];  // [parameter][argument]

void Tabulate(int N, Table& TableValues, Table& ErrorFlags, double An, double Ak, double Da,
              double Xn, double Dx, double I, Values& ArgValues, Values& ParamValues, int& CountA);

}  // namespace rgr
