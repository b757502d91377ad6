#include "RunProgress.h"

#include <QProgressBar>
#include <QProgressDialog>
#include <algorithm>
#include <cmath>

namespace rgr {

namespace {
constexpr double kSettleSeconds = 2;
constexpr double kSettleShare = 0.01;
}  // namespace

double WorkShare(int pass, int passes, double done) {
  if (passes <= 0) return 0;
  // Pass 2 of 3, half done: before is 2 and total 14, so the share is (2 + 0.5 * 4) / 14, about
  // 0.29.
  const double before = std::ldexp(1.0, pass) - 2, total = std::ldexp(1.0, passes + 1) - 2;
  return std::clamp((before + done * std::ldexp(1.0, pass)) / total, 0.0, 1.0);
}

double SecondsLeft(double elapsedSeconds, double share) {
  if (elapsedSeconds < kSettleSeconds || share < kSettleShare) return -1;
  // 30 s for a quarter of the work leaves 90 s; the check above keeps share off zero.
  return elapsedSeconds * (1 - share) / share;
}

QString TimeLeftText(double seconds) {
  // The last ten seconds one by one, then seconds to the nearest 5 under a minute,
  // then minutes and tens of seconds, then hours and minutes.
  const long s = std::lround(seconds);
  if (s < 1) return QStringLiteral("осталось меньше секунды");
  if (s < 10) return QStringLiteral("осталось около %1 с").arg(s);
  // Stops at 57, which gives 55; 58 would round to 60 s, so it goes on to the minutes branch.
  if (s < 58) return QStringLiteral("осталось около %1 с").arg((s + 2) / 5 * 5);
  if (s < 3600) {
    const long tens = (s + 5) / 10 * 10;
    return tens % 60 == 0 ? QStringLiteral("осталось около %1 мин").arg(tens / 60)
                          : QStringLiteral("осталось около %1 мин %2 с").arg(tens / 60).arg(tens % 60);
  }
  const long minutes = (s + 30) / 60;
  return QStringLiteral("осталось около %1 ч %2 мин").arg(minutes / 60).arg(minutes % 60);
}

ShownProgress ProgressShown(int pass, int passes, double share, double elapsedSeconds, int barSteps) {
  const int bar = std::clamp(int(share * barSteps), 0, barSteps);
  // From the bar's whole steps, not from share·100, which falls just under a whole number
  // in binary (0.29·100 is 28.999…).
  const int percent = int(qint64(bar) * 100 / barSteps);
  QString text = QStringLiteral("Вычисление интеграла: проход %1 из %2, сделано %3 % работы")
                     .arg(pass)
                     .arg(passes)
                     .arg(percent);
  if (const double left = SecondsLeft(elapsedSeconds, share); left >= 0)
    text += QStringLiteral("; ") + TimeLeftText(left);
  return {text, bar, percent};
}

void ShowProgress(QProgressDialog& dialog, QProgressBar& bar, const ShownProgress& shown) {
  dialog.setLabelText(shown.text);
  bar.setFormat(QStringLiteral("%1 %").arg(shown.percent));
  dialog.setValue(shown.barValue);
}

}  // namespace rgr
