// The report's two figures, drawn for paper: white, in the report's face, with axis
// names, a legend inside the frame in its emptiest corner that lists only this run's
// curves, and each curve told apart by its line and marks as well as its colour, for a
// printer without colour.
#pragma once

#include "PictureObjects.h"

namespace rgr {

struct RunRecord;

// Differences and errors against the pass, on a logarithmic scale. `run` outlives it.
Drawing PassesPlot(const RunRecord& run);
// y against x, a curve for each parameter value, named by it (A[1] = 1).
Drawing FunctionPlot(const RunRecord& run);

}  // namespace rgr
