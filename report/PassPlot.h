// A run's passes as a plot, the same in the window of the passes and in the report: the
// differences and errors against the pass on a logarithmic scale, with Eps as a line.
#pragma once

#include <QList>

#include "run/RunRecord.h"

class QCustomPlot;

namespace rgr {

// The plot's axes and the current run's curves (differences, errors, Eps), without points.
void SetUpPassPlot(QCustomPlot& plot);
// The run's points (none for null) and the curves of the runs kept beside it, the axes
// fitted to all of them.
void ShowPassCurves(QCustomPlot& plot, const RunRecord* run, const QList<const RunRecord*>& kept = {});

}  // namespace rgr
