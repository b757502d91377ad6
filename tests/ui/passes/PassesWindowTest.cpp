// The window of the integral's passes, opened as a user opens it and watched over runs
// that find the integral, fault, and are cancelled midway.
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QProgressDialog>
#include <QScreen>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Application.h"
#include "Trapezoid.h"
#include "ChosenSavePath.h"
#include "RunDriver.h"
#include "ShownForm.h"
#include "grid/StringGrid.h"
#include "locale/LocaleNumberTexts.h"
#include "passes/PassesWindow.h"
#include "qcustomplot.h"

using rgr::PassesWindow;

class PassesWindowTest : public QObject {
  Q_OBJECT

  ShownForm form_;

  PassesWindow* Opened() {
    QTest::keyClick(form_.get(), Qt::Key_I, Qt::ControlModifier);
    PassesWindow* window = form_.Views().Passes();
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
  }
  static QStringList Column(PassesWindow* w, int c) {
    QStringList t;
    for (int r = 1; r <= rgr::MaxPasses && !w->Table()->Cell(0, r).isEmpty(); ++r) t << w->Table()->Cell(c, r);
    return t;
  }

 private slots:
  void init() { QVERIFY(form_.OpenInRussian()); }
  void cleanup() { form_.Close(); }

  void beforeAnyRunItSaysSo() {
    PassesWindow* w = Opened();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Проходы интеграла"));
    QVERIFY(w->ExactText().contains("ещё не вычислялся"));
    QVERIFY(Column(w, 0).isEmpty());
    QCOMPARE(w->Table()->Cell(3, 0), QString("Оценка I"));
    QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
    QVERIFY(!w->frameGeometry().intersects(form_->frameGeometry()) ||
            w->screen()->availableGeometry().width() < form_->frameGeometry().width() + w->frameGeometry().width());
  }

  void theFirstItemOfTheIntegralFieldsMenuOpensIt() {
    QString first;
    QTimer::singleShot(100, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        first = menu->actions().value(0)->text();
        menu->actions().value(0)->trigger();
        menu->close();
      }
    });
    emit form_->Edit11->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(first, QString("Проходы интеграла…"));
    QVERIFY(form_.Views().Passes() && form_.Views().Passes()->isVisible());
    QVERIFY(form_->Edit11->toolTip().contains("Ctrl+I"));
    QVERIFY(form_->Edit11->toolTip().contains("контекстного меню"));
  }

  void theExampleFoundAtPassSix() {
    PassesWindow* w = Opened();
    QVERIFY(w);
    TypeEntries(*form_.get(), Example());
    QCOMPARE(Press(form_->Button2).text, QString("Интеграл найден за 6 итераций"));
    QCOMPARE(Column(w, 0), QStringList({"1", "2", "3", "4", "5", "6 ✓"}));
    QCOMPARE(Column(w, 1), QStringList({"2", "4", "8", "16", "32", "64"}));
    QCOMPARE(w->Table()->Cell(3, 6), rgr::qt::RealText(0x1.4cb80353e42e4p-2, 15));
    QCOMPARE(w->Table()->Cell(2, 1), QString("0,5"));
    // The rule's second order: each difference about a quarter of the one before.
    const QStringList ratios = Column(w, 6);
    QVERIFY(ratios[0].isEmpty());
    for (int k = 5; k <= 6; ++k) {
      const double ratio = rgr::qt::ParseReal(ratios[k - 1]);
      QVERIFY2(ratio > 3.9 && ratio < 4.2, qPrintable(ratios[k - 1]));
    }
    QVERIFY(std::fabs(rgr::qt::ParseReal(ratios[5]) - 4) < std::fabs(rgr::qt::ParseReal(ratios[3]) - 4));
    // The errors shrink with the passes, and the last is the estimate less the exact value.
    const QStringList errors = Column(w, 7);
    QVERIFY(std::fabs(rgr::qt::ParseReal(errors[5])) < std::fabs(rgr::qt::ParseReal(errors[4])));
    QVERIFY(w->ExactText().startsWith("C=0, D=1, Eps=0,001, Km=20. Точное значение интеграла: 0,32"));
    QVERIFY(w->StatusText().contains("на проходе 6"));
    QCOMPARE(w->Plot()->graph(0)->dataCount(), 6);
    QCOMPARE(w->Plot()->graph(1)->dataCount(), 6);
    QCOMPARE(w->Plot()->yAxis->scaleType(), QCPAxis::stLogarithmic);
  }

  void theTableSavesAsTheGridDoes() {
    PassesWindow* w = Opened();
    QVERIFY(w);
    TypeEntries(*form_.get(), Example());
    Press(form_->Button2);
    QTemporaryDir folder;
    ChosenSavePath chosen(folder.filePath("passes"));
    w->Table()->SaveAs();
    QCOMPARE(chosen.suggestedName, QString("Проходы.csv"));
    QFile file(folder.filePath("passes.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[0], QString("Проход;Отрезков;Шаг h;Оценка I;Разность d;Рунге d/3;Отношение;Погрешность;Ричардсон R;Погрешность R"));
    QVERIFY2(lines[6].startsWith("6 ✓;64;0,015625;0,324920703883477;"), qPrintable(lines[6]));
  }

  void aFaultKeepsThePassesBeforeIt() {
    PassesWindow* w = Opened();
    QVERIFY(w);
    TypeEntries(*form_.get(), With(With(With(With(Example(), 1, "680"), 2, "690"), 3, "0"), 4, "16"));
    QCOMPARE(Press(form_->Button2).text, QString("Floating point overflow."));
    QTRY_COMPARE(Column(w, 0).size(), 14);
    QCOMPARE(w->StatusText(), QString("Вычисление прервано ошибкой на проходе 15: Floating point overflow"));
    QVERIFY(!Column(w, 0).last().contains("✓"));
  }

  void rowsAppearDuringALongRunAndACancelIsTold() {
    PassesWindow* w = Opened();
    QVERIFY(w);
    TypeEntries(*form_.get(), With(With(Example(), 3, "0"), 4, "26"));
    int rowsWhileRunning = -1;
    QString statusWhileRunning;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
      auto* dialog = form_->findChild<QProgressDialog*>();
      if (!dialog || !dialog->isVisible() || rowsWhileRunning >= 0) return;
      rowsWhileRunning = int(Column(w, 0).size());
      statusWhileRunning = w->StatusText();
      dialog->findChild<QPushButton*>()->click();
    });
    watch.start(50);
    QCOMPARE(Press(form_->Button2).count, 0);
    QVERIFY2(rowsWhileRunning >= 1 && rowsWhileRunning < 26, qPrintable(QString::number(rowsWhileRunning)));
    QCOMPARE(statusWhileRunning, QString("Идёт вычисление…"));
    QTRY_VERIFY(w->StatusText().startsWith("Вычисление отменено после прохода "));
    QCOMPARE(w->StatusText(), QString("Вычисление отменено после прохода %1.").arg(Column(w, 0).size()));
  }

  void itClosesWithTheMainWindow() {
    PassesWindow* w = Opened();
    QVERIFY(w);
    form_->close();
    QVERIFY(!w->isVisible());
  }
};

int main(int argc, char* argv[]) {
  rgr::Application application(argc, argv);
  PassesWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "PassesWindowTest.moc"
