// The pass from which the ratio of successive differences stays within 10 % of 4: the
// first of at least three passes in a row within the band, or of those that run to the
// last pass. From there the trapezoid rule's second order is in force, and Runge's d/3
// and Richardson's step can be trusted. 0 where the ratio never settles so.
//
// When it misleads: a single ratio near 4 among wandering ones (pass 4 of [-3, 5]) is
// passed over, but a run stopped by Eps may end on two steady passes that a later one
// would have left; and where round-off takes over (RoundOffPass.h) the ratio leaves the
// band again, which this pass does not tell.
#pragma once

#include <span>

#include "RoundOffPass.h"

namespace rgr {

int SteadyRatioPass(std::span<const PassTrend> passes);

}  // namespace rgr
