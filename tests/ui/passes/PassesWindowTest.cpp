// The window of the integral's passes, opened as a user opens it and watched over runs
// that find the integral, fault, and are cancelled midway.
#include <QAbstractItemModel>
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QContextMenuEvent>
#include <QMenu>
#include <QProgressDialog>
#include <QScreen>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ChosenSavePath.h"
#include "qcustomplot.h"
#include "RunDriver.h"
#include "ShownForm.h"
#include "ShownPasses.h"
#include "computation/Trapezoid.h"
#include "platform/LocaleNumberTexts.h"
#include "run/RunRecord.h"
#include "ui/Application.h"
#include "ui/grid/StringGrid.h"
#include "ui/passes/PassesWindow.h"
#include "ui/settings/ProgramSettings.h"

using rgr::PassesWindow;

class PassesWindowTest : public QObject {
  Q_OBJECT

  ShownForm form_;

  PassesWindow* Opened() {
    QTest::keyClick(form_.get(), Qt::Key_I, Qt::ControlModifier);
    PassesWindow* window = form_.Views().Passes();
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
  }

  static bool Highlighted(PassesWindow* w, int row) {
    const QAbstractItemModel& m = *w->Table()->Body()->model();
    return m.data(m.index(row, 1), Qt::BackgroundRole).isValid();
  }
  QString Run(const QStringList& texts) {
    TypeEntries(*form_.get(), texts);
    return Press(form_->Button2).text;
  }

 private slots:
  void initTestCase() { rgr::ProgramSettings()->clear(); }
  void init() { QVERIFY(form_.OpenInRussian()); }
  void cleanup() { form_.Close(); }

  void beforeAnyRunItSaysSo() {
    PassesWindow* w = Opened();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Проходы интеграла"));
    QVERIFY(w->ExactText().contains("ещё не вычислялся"));
    QVERIFY(PassColumn(w, 0).isEmpty());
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
    QCOMPARE(PassColumn(w, 0), QStringList({"1", "2", "3", "4", "5", "6 ✓"}));
    QCOMPARE(PassColumn(w, 1), QStringList({"2", "4", "8", "16", "32", "64"}));
    QCOMPARE(w->Table()->Cell(3, 6), rgr::qt::RealText(0x1.4cb80353e42e4p-2, 15));
    QCOMPARE(w->Table()->Cell(2, 1), QString("0,5"));
    // The rule's second order: each difference about a quarter of the one before.
    const QStringList ratios = PassColumn(w, 6);
    QVERIFY(ratios[0].isEmpty());
    QVERIFY(ratios[1].isEmpty());  // pass 1's d is no difference to compare with
    for (int k = 5; k <= 6; ++k) {
      const double ratio = rgr::qt::ParseReal(ratios[k - 1]);
      QVERIFY2(ratio > 3.9 && ratio < 4.2, qPrintable(ratios[k - 1]));
    }
    QVERIFY(std::fabs(rgr::qt::ParseReal(ratios[5]) - 4) < std::fabs(rgr::qt::ParseReal(ratios[3]) - 4));
    // The errors shrink with the passes, and the last is the estimate less the exact value.
    const QStringList errors = PassColumn(w, 7);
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
    QTRY_COMPARE(PassColumn(w, 0).size(), 14);
    QCOMPARE(w->StatusText(), QString("Вычисление прервано ошибкой на проходе 15: Floating point overflow"));
    QVERIFY(!PassColumn(w, 0).last().contains("✓"));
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
      rowsWhileRunning = int(PassColumn(w, 0).size());
      statusWhileRunning = w->StatusText();
      dialog->findChild<QPushButton*>()->click();
    });
    watch.start(50);
    QCOMPARE(Press(form_->Button2).count, 0);
    QVERIFY2(rowsWhileRunning >= 1 && rowsWhileRunning < 26, qPrintable(QString::number(rowsWhileRunning)));
    QCOMPARE(statusWhileRunning, QString("Идёт вычисление…"));
    QTRY_VERIFY(w->StatusText().startsWith("Вычисление отменено после прохода "));
    QCOMPARE(w->StatusText(), QString("Вычисление отменено после прохода %1.").arg(PassColumn(w, 0).size()));
  }

  // The row of the pass that met Eps stands out, and only while Eps was met.
  void theMetPassIsHighlighted() {
    PassesWindow* w = Opened();
    QVERIFY(w);
    Run(Example());
    QVERIFY(Highlighted(w, 6));
    for (int r : {1, 5, 7}) QVERIFY(!Highlighted(w, r));
    QVERIFY(w->windowTitle().endsWith("C=0, D=1, Eps=0,001, Km=20"));
    QCOMPARE(Run(With(Example(), 3, "1")), QString("Погрешность Eps должна быть < 1"));
    QVERIFY(!Highlighted(w, 1));
    QVERIFY(!PassColumn(w, 0).first().contains("✓"));
    QVERIFY(w->StatusText().startsWith("Погрешность Eps не меньше 1"));
    // Eps stands on the plot as a line, where it can be met.
    QCPGraph* eps = w->Plot()->graph(2);
    QVERIFY(eps->visible());
    QCOMPARE(eps->name(), QString("Eps = 1"));
    Run(With(Example(), 3, "0"));
    QVERIFY(!w->Plot()->graph(2)->visible());
  }

  // Every column says what it is, to the mouse and to a screen reader.
  void theColumnsExplainThemselves() {
    PassesWindow* w = Opened();
    QVERIFY(w);
    const QAbstractItemModel& m = *w->Table()->Body()->model();
    for (int c = 0; c < w->Table()->ColCount(); ++c) {
      QVERIFY2(!m.data(m.index(0, c), Qt::ToolTipRole).toString().isEmpty(), qPrintable(w->Table()->Cell(c, 0)));
      QCOMPARE(m.data(m.index(0, c), Qt::AccessibleDescriptionRole), m.data(m.index(0, c), Qt::ToolTipRole));
    }
    QVERIFY(m.data(m.index(0, 5), Qt::ToolTipRole).toString().contains("d / 3"));
    QVERIFY(m.data(m.index(0, 8), Qt::ToolTipRole).toString().contains("Ромберга"));
    QVERIFY(!w->KeepButton()->toolTip().isEmpty());
    QVERIFY(!w->findChild<QListWidget*>()->accessibleName().isEmpty());
  }

  // A kept run is a record: three more runs change neither it nor its curves.
  void keptRunsStayAsTheyWere() {
    PassesWindow* w = Opened();
    QVERIFY(w);
    Run(Example());
    QVERIFY(w->KeepButton()->isEnabled());
    w->KeepButton()->click();
    QVERIFY(!w->KeepButton()->isEnabled());  // kept once
    QCOMPARE(w->Kept().size(), 1);
    const std::shared_ptr<const rgr::RunRecord> kept = w->Kept().front();
    const int curves = w->Plot()->graphCount();
    QCOMPARE(curves, 5);  // d, error and Eps of the current run, d and error of the kept one
    const QVector<double> keptPoints = [&] {
      QVector<double> ys;
      for (auto p = w->Plot()->graph(3)->data()->constBegin(); p != w->Plot()->graph(3)->data()->constEnd(); ++p)
        ys << p->value;
      return ys;
    }();
    Run(With(Example(), 2, "2"));
    Run(With(Example(), 3, "0,1"));
    Run(With(Example(), 1, "abc"));
    QCOMPARE(w->Kept().front(), kept);
    QCOMPARE(int(kept->passes.size()), 6);
    QCOMPARE(QString::fromStdU16String(kept->texts[1]), QString("1"));
    QCOMPARE(w->Plot()->graphCount(), curves);
    QCOMPARE(w->Plot()->graph(3)->dataCount(), keptPoints.size());
    QVERIFY(w->Plot()->graph(3)->name().contains("C=0, D=1, Eps=0,001, Km=20"));
    // Up to four, each removable.
    for (const char* eps : {"0,01", "0,1", "0,0001", "0,00001"}) {
      Run(With(Example(), 3, eps));
      w->KeepRun();
    }
    QCOMPARE(w->Kept().size(), rgr::PassesWindow::MaxKept);
    QVERIFY(!w->KeepButton()->isEnabled());
    w->RemoveKept(0);
    QCOMPARE(w->Kept().size(), 3);
    QVERIFY(!w->Kept().contains(kept));
    QCOMPARE(w->Plot()->graphCount(), 3 + 2 * 3);
    QCOMPARE(w->findChild<QListWidget*>()->count(), 3);
  }

  // The note under the table names the pass from which round-off takes over.
  void roundOffIsNamed() {
    PassesWindow* w = Opened();
    QVERIFY(w);
    Run(Example());
    QVERIFY(w->RoundOffText().isEmpty());
    auto run = std::make_shared<rgr::RunRecord>(*form_.Views().LastRun());
    // Passes 5 and 6 as round-off leaves them: the ratio jumps and the error stays.
    run->passes[5].ratio = 14.5;
    run->passes[5].error = run->passes[4].error;
    w->ShowRun(run);
    QVERIFY2(w->RoundOffText().startsWith("С прохода 6 верх берут ошибки округления"), qPrintable(w->RoundOffText()));
    // Why, for the mouse and for a screen reader.
    for (QLabel* label : w->findChildren<QLabel*>())
      if (label->text() == w->RoundOffText()) {
        QVERIFY(label->isVisibleTo(w));
        QVERIFY(label->toolTip().contains("округляется"));
        QCOMPARE(label->accessibleDescription(), label->toolTip());
      }
  }

  void escClosesItAndItsPlaceIsKept() {
    PassesWindow* w = Opened();
    QVERIFY(w);
    const QRect place(40, 60, 900, 500);
    w->setGeometry(place);
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    // A new session's window opens where this one was left.
    form_.Close();
    QVERIFY(form_.OpenInRussian());
    PassesWindow* again = Opened();
    QVERIFY(again);
    QCOMPARE(again->geometry(), place);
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
