// The progress dialog's text and its bar say the same percentage, also where the share
// done falls between two whole percents.
#include <QProgressBar>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTest>

#include "ui/RunProgress.h"

namespace {

// Reads the number in the pattern's first group. Without a match the result is -1, which no row
// expects, so a missing text can't pass for 0 %.
int PercentIn(const QString& text, const QString& pattern) {
  const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace

class ProgressDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void theTextAndTheBarSayTheSamePercentage_data() {
    QTest::addColumn<int>("done");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("percent");  // done·100 / total, cut down
    QTest::newRow("nothing yet") << 0 << 3 << 0;
    QTest::newRow("one of three") << 1 << 3 << 33;
    QTest::newRow("two of three") << 2 << 3 << 66;
    QTest::newRow("all three") << 3 << 3 << 100;
    QTest::newRow("one of a thousand") << 1 << 1000 << 0;
    // 0.29 * 100 gives slightly less than 29 in doubles, so plain truncation would show 28.
    QTest::newRow("29 of 100, just under 29 in binary") << 29 << 100 << 29;
    // 49.99 must show as 49; rounding to nearest would give 50.
    QTest::newRow("just under half") << 4999 << 10000 << 49;
    QTest::newRow("one short of the end") << 999 << 1000 << 99;
    QTest::newRow("one short of the end of many") << 99999 << 100000 << 99;
  }
  void theTextAndTheBarSayTheSamePercentage() {
    QFETCH(int, done);
    QFETCH(int, total);
    QFETCH(int, percent);
    constexpr int kSteps = 1000;
    QProgressDialog dialog(QString(), QStringLiteral("Отмена"), 0, kSteps);
    // By default a QProgressDialog that reaches its maximum resets its bar and hides. The bar's
    // text would then be empty in the "all three" row.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    auto* bar = new QProgressBar;
    bar->setRange(0, kSteps);
    // The dialog takes ownership of the bar, so nothing here deletes it.
    dialog.setBar(bar);
    // The cast comes before the division; in integers 1 / 3 would be 0.
    rgr::ShowProgress(dialog, *bar, rgr::ProgressShown(20, 26, double(done) / total, 1, kSteps));
    QCOMPARE(PercentIn(dialog.labelText(), QStringLiteral("сделано (\\d+) % работы")), percent);
    QCOMPARE(PercentIn(bar->text(), QStringLiteral("^(\\d+) %$")), percent);
  }
};

QTEST_MAIN(ProgressDialogTest)
#include "ProgressDialogTest.moc"
