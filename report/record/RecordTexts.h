// A run's texts as the views around it show them, the same in the window of the passes,
// the report and the batch: its passes, one row a pass (its number, marked where Eps was
// met, the subintervals, the step, the estimate, the difference with Runge's estimate of
// the error beside it, the ratio of successive differences, the error against the exact
// value, Richardson's extrapolated value and its error), the exact value above them, and
// the grid's cells it wrote.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "run/RunRecord.h"

namespace rgr {

QStringList PassHeaders();
// What each column is and why it is there, for its header's tooltip; marked.
QStringList PassHeaderTips();
// The differences and errors with `shortDigits` significant digits, the ratio with one
// more; the estimates always with 15.
QList<QStringList> PassRows(const RunRecord& run, int shortDigits = 6);
// The run's C, D, Eps and Km as typed: "C=0, D=1, Eps=0,001, Km=20".
QString RunLabel(const RunRecord& run);
// Where round-off takes over (RoundOffPass), in a sentence, and why, for its tooltip
// (marked); empty where it does not.
QString RoundOffNote(const RunRecord& run);
QString RoundOffWhy();
// From which pass the ratio of differences stays within 10 % of 4 (SteadyRatioPass), or
// that it does not yet; empty before the third pass, which has the first ratio.
QString SteadyRatioNote(const RunRecord& run);
// What a student may not expect of the entries, in plain words: Eps = 0, Km above the
// most passes made, Da = 0; empty where none of them is so.
QString EntriesNote(const RunRecord& run);
// The function table's cells the run wrote (RunRecord::Grid).
QList<QStringList> GridRows(const RunRecord& run, int size, bool trimmed);
// The size each way of a grid that holds every cell the run wrote, beyond the window's
// grid too; the window's at least.
int RecordedGridSize(const RunRecord& run);

// A marked text (its mathematics between dollar signs, report/content/TextRuns.h, which
// the report typesets) as a window's plain label or tooltip shows it: the signs dropped,
// the indices and powers left in the notation `I_k`, `2^k`.
QString Unmarked(const QString& marked);

// `text` with each of the run's English texts in it (a fault's message as the window
// and its message box show it) quoted, and followed by what it means in Russian: the
// report's prose for a reader who has no English.
QString WithMeanings(const QString& text);

// What the box said, or for a run that ended without one (given up), how it ended.
QString Outcome(const RunRecord& run);

// The exact value, or that there has been no run (null) or no value.
QString ExactText(const RunRecord* run);

}  // namespace rgr
