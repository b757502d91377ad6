// The report's two figures, drawn for paper: white, in the report's face, with axis
// names, a legend under the frame, clear of the data, that lists only this run's curves,
// and each curve told apart by its line and marks as well as its colour, for a printer
// without colour.
#pragma once

#include <QSize>

#include "packaging/Drawing.h"

class QCustomPlot;

namespace rgr {

struct RunRecord;

// The figures set up in `plot` and laid out at `size` (points), as they are drawn.
void LayOutPassesPlot(QCustomPlot& plot, const RunRecord& run, QSize size);
void LayOutFunctionPlot(QCustomPlot& plot, const RunRecord& run, QSize size);

// Differences and errors against the pass, on a logarithmic scale. `run` outlives it.
Drawing PassesPlot(const RunRecord& run);
// y against x, a curve for each parameter value, named by it (A[1] = 1).
Drawing FunctionPlot(const RunRecord& run);

}  // namespace rgr
