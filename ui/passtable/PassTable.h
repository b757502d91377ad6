// A run's texts as the views around it show them. Its passes, as texts and as a plot,
// the same for the window of the passes and for the report: one row a pass (its number, marked where Eps was met, the
// subintervals, the step, the estimate, the difference, the ratio of successive
// differences and the error against the exact value), the exact value above them, and
// the differences and errors against the pass on a logarithmic scale.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "run/RunRecord.h"

class QCustomPlot;

namespace rgr {

QStringList PassHeaders();
QList<QStringList> PassRows(const RunRecord& run);
// The function table's cells the run wrote (RunRecord::Grid).
QList<QStringList> GridRows(const RunRecord& run, int size, bool trimmed);

// The exact value, or that there has been no run (null) or no value.
QString ExactText(const RunRecord* run);

// The plot's axes and its two curves, without points.
void SetUpPassPlot(QCustomPlot& plot);
// The run's points (none for null), the axes fitted to them.
void ShowPassCurves(QCustomPlot& plot, const RunRecord* run);

}  // namespace rgr
