// A run's passes as a plot, the same in the window of the passes and in the report: the
// differences and errors against the pass on a logarithmic scale, with Eps as a line,
// Richardson's error beside the trapezoid's, and the slopes of h² (a quarter a pass) and
// h⁴ (a sixteenth) from their first points, to read the orders off.
#pragma once

#include <QColor>
#include <QList>

#include "run/RunRecord.h"

class QCustomPlot;

namespace rgr {

// The plot's axes and the current run's curves (differences, errors, Eps, Richardson's
// errors, the two slopes), without points.
void SetUpPassPlot(QCustomPlot& plot);
// The run's points (none for null) and, under them, the curves of the runs kept beside
// it, each in the colour of its place in `kept` (a null place is empty), its d solid and
// its error dashed, one legend entry a run; the axes fitted to all of them.
// The colour of a kept run's curves at its place.
QColor KeptColour(int place);
void ShowPassCurves(QCustomPlot& plot, const RunRecord* run, const QList<const RunRecord*>& kept = {});

}  // namespace rgr
