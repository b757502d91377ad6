// How far a run of the integral has come, as the progress dialog tells it. Pass k has
// 2^k subintervals, so each pass costs about twice the one before: pass k of n begins
// at about (2^k - 2) / (2^(n+1) - 2) of the whole run, and the last pass is half of it.
#pragma once

#include <QString>

class QProgressBar;
class QProgressDialog;

namespace rgr {

// The share of the whole run done, 0 to 1, when `done` of pass `pass` of `passes` is.
double WorkShare(int pass, int passes, double done);

// "осталось около 1 мин 10 с" for the time left, rounded to what a reader needs; the
// last seconds one by one, down to "меньше секунды".
QString TimeLeftText(double seconds);

// The time left, from the time taken for the share done so far; negative while it is
// too early to tell (under two seconds or under a hundredth of the work).
double SecondsLeft(double elapsedSeconds, double share);

// The progress dialog's text, its bar's value out of `barSteps` and the percentage both
// show, worked out once from the bar's value.
struct ShownProgress {
  QString text;
  int barValue;
  int percent;
};
ShownProgress ProgressShown(int pass, int passes, double share, double elapsedSeconds, int barSteps);

// Shows `shown` in `dialog`, whose bar (given it with setBar) is `bar`: the bar says the
// text's percentage rather than one it rounds itself.
void ShowProgress(QProgressDialog& dialog, QProgressBar& bar, const ShownProgress& shown);

}  // namespace rgr
