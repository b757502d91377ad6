// The report's two formulas: (1) the integral b from C to D, (2) the function y(x, a, b)
// tabulated with it.
#pragma once

#include "report/math/MathTree.h"

namespace rgr {

Math IntegralFormula();
Math FunctionFormula();

}  // namespace rgr
