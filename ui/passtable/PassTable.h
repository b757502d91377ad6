// A run's texts as the views around it show them. Its passes, as texts and as a plot,
// the same for the window of the passes and for the report: one row a pass (its number,
// marked where Eps was met, the subintervals, the step, the estimate, the difference
// with Runge's estimate of the error beside it, the ratio of successive differences,
// the error against the exact value, Richardson's extrapolated value and its error),
// the exact value above them, and the differences and errors against the pass on a
// logarithmic scale with Eps as a line.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "run/RunRecord.h"

class QCustomPlot;

namespace rgr {

QStringList PassHeaders();
// What each column is and why it is there, for its header's tooltip.
QStringList PassHeaderTips();
QList<QStringList> PassRows(const RunRecord& run);
// The run's C, D, Eps and Km as typed: "C=0, D=1, Eps=0,001, Km=20".
QString RunLabel(const RunRecord& run);
// Where round-off takes over (RoundOffPass), in a sentence, and why, for its tooltip;
// empty where it does not.
QString RoundOffNote(const RunRecord& run);
QString RoundOffWhy();
// The function table's cells the run wrote (RunRecord::Grid).
QList<QStringList> GridRows(const RunRecord& run, int size, bool trimmed);

// The exact value, or that there has been no run (null) or no value.
QString ExactText(const RunRecord* run);

// The plot's axes and the current run's curves (differences, errors, Eps), without points.
void SetUpPassPlot(QCustomPlot& plot);
// The run's points (none for null) and the curves of the runs kept beside it, the axes
// fitted to all of them.
void ShowPassCurves(QCustomPlot& plot, const RunRecord* run, const QList<const RunRecord*>& kept = {});

}  // namespace rgr
