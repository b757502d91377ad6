// The window of the integral's passes, opened as a user opens it and watched over runs
// that find the integral, fault, and are cancelled midway.
#include <QAbstractItemModel>
#include <tuple>
#include <QAccessible>
#include <QClipboard>
#include <QScrollBar>
#include <QHeaderView>
#include <QSet>
#include <QTextBrowser>
#include <QToolButton>
#include <QSignalSpy>
#include <QScrollArea>
#include <QSplitter>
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
#include "TitleBlockAnswer.h"
#include "ui/Application.h"
#include "ui/FramePlacement.h"
#include "ui/help/HelpWindow.h"
#include "ui/passes/HowToRead.h"
#include "ui/MessageBox.h"
#include "ui/passes/PassTable.h"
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

  static bool Highlighted(PassesWindow* w, int pass) {
    const QAbstractItemModel& m = *w->Table()->model();
    return m.data(m.index(pass - 1, 1), Qt::BackgroundRole).isValid();
  }
  QString Run(const QStringList& texts) {
    TypeEntries(*form_.get(), texts);
    return Press(form_->Button2).text;
  }

 private slots:
  void initTestCase() { rgr::ProgramSettings()->clear(); }
  void init() { QVERIFY(form_.OpenInRussian()); }
  void cleanup() {
    form_.Close();
    rgr::ProgramSettings()->remove("passesWindow/hiddenColumns");  // each case with the columns as they open
  }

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
    // Richardson's errors from pass 2, and the slopes of h² and h⁴ from the first points.
    QCOMPARE(w->Plot()->graph(3)->dataCount(), 5);
    for (const auto& [curve, name, perPass] :
         {std::tuple{4, "h²: ÷4 за проход", 4.0}, std::tuple{5, "h⁴: ÷16 за проход", 16.0}}) {
      const QCPGraph& slope = *w->Plot()->graph(curve);
      QCOMPARE(slope.name(), QString(name));
      QVERIFY(slope.dataCount() >= 2);
      const auto first = slope.data()->constBegin();
      QCOMPARE(first->value / (first + 1)->value, perPass);
    }
    // A screen reader hears the columns' full names, not their two short lines.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(w->Table());
    QStringList heard;
    for (int i = 0; i < table->childCount(); ++i)
      if (table->child(i)->role() == QAccessible::ColumnHeader) heard << table->child(i)->text(QAccessible::Name);
    QVERIFY2(heard.contains("Проход") && heard.contains("Рунге d/3") && heard.contains("Погрешность R"),
             qPrintable(heard.join(", ")));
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
    const QAbstractItemModel& m = *w->Table()->model();
    const auto header = [&m](int c, int role) { return m.headerData(c, Qt::Horizontal, role); };
    for (int c = 0; c < w->Table()->ColCount(); ++c) {
      QVERIFY2(!header(c, Qt::ToolTipRole).toString().isEmpty(), qPrintable(w->Table()->Cell(c, 0)));
      QCOMPARE(header(c, Qt::AccessibleDescriptionRole), header(c, Qt::ToolTipRole));
    }
    QVERIFY(header(5, Qt::ToolTipRole).toString().contains("d / 3"));
    QVERIFY(header(8, Qt::ToolTipRole).toString().contains("Ромберга"));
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
    // d, error, Eps, Richardson's error and the two slopes of the current run, d and error
    // of the kept one
    QCOMPARE(curves, 8);
    const QVector<double> keptPoints = [&] {
      QVector<double> ys;
      for (auto p = w->Plot()->graph(6)->data()->constBegin(); p != w->Plot()->graph(6)->data()->constEnd(); ++p)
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
    QCOMPARE(w->Plot()->graph(6)->dataCount(), keptPoints.size());
    QVERIFY(w->Plot()->graph(6)->name().contains("C=0, D=1, Eps=0,001, Km=20"));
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
    QCOMPARE(w->Plot()->graphCount(), 6 + 2 * 3);
    QCOMPARE(w->findChild<QListWidget*>()->count(), 3);
  }

  // Kept runs keep their colours until removed and lie under the current run's curves;
  // only runs that made passes are kept; equal curves are told; Delete removes the
  // selected run; notes coming and going move no button.
  void keptRunsAreComparedClearly() {
    PassesWindow* w = Opened();
    QVERIFY(w);
    const auto colourOf = [w](const QString& label) {
      for (int i = 0; i < w->Plot()->graphCount(); ++i)
        if (w->Plot()->graph(i)->name() == label) return w->Plot()->graph(i)->pen().color();
      return QColor();
    };
    Run(With(Example(), 3, "1"));  // refused
    QVERIFY(!w->KeepButton()->isEnabled());
    w->KeepRun();
    Run(With(Example(), 1, "abc"));  // no passes
    QVERIFY(!w->KeepButton()->isEnabled());
    w->KeepRun();
    QCOMPARE(w->Kept().size(), 0);
    QStringList labels;
    for (const char* eps : {"0,01", "0,001", "0,0001"}) {
      Run(With(Example(), 3, eps));
      w->KeepRun();
      labels << QString("C=0, D=1, Eps=%1, Km=20").arg(eps);
    }
    const QColor first = colourOf(labels[0]), second = colourOf(labels[1]), third = colourOf(labels[2]);
    QVERIFY(first.isValid() && second.isValid() && third.isValid());
    QCOMPARE(QSet<QRgb>({first.rgb(), second.rgb(), third.rgb()}).size(), 3);
    w->RemoveKept(0);
    QCOMPARE(colourOf(labels[1]), second);
    QCOMPARE(colourOf(labels[2]), third);
    // A run kept next takes the freed colour; a removed one's curves are gone.
    Run(With(Example(), 3, "0,00001"));
    w->KeepRun();
    QCOMPARE(colourOf("C=0, D=1, Eps=0,00001, Km=20"), first);
    QVERIFY(!colourOf(labels[0]).isValid());
    // One legend entry a kept run, the legend under the plot rather than over its curves.
    QCPLegend* legend = w->Plot()->legend;
    QCOMPARE(legend->layout(), static_cast<QCPLayout*>(w->Plot()->plotLayout()));
    int keptEntries = 0;
    for (int i = 0; i < legend->itemCount(); ++i)
      if (auto* entry = qobject_cast<QCPPlottableLegendItem*>(legend->item(i)))
        keptEntries += entry->plottable()->name().startsWith("C=0, D=1, Eps=");
    QCOMPARE(keptEntries, 3);
    // The current run's curves above the kept ones.
    QVERIFY(w->Plot()->graph(0)->layer()->index() > w->Plot()->graph(6)->layer()->index());
    // All three kept runs share C and D: their curves coincide, and the note says so.
    QVERIFY2(w->KeptNote().contains(labels[1]) && w->KeptNote().contains("те же C и D"), qPrintable(w->KeptNote()));
    QVERIFY2(w->KeptNote().contains("Кривые текущего запуска закрывают"), qPrintable(w->KeptNote()));
    Run(With(Example(), 2, "2"));
    QVERIFY2(!w->KeptNote().contains("Кривые текущего запуска"), qPrintable(w->KeptNote()));
    auto* list = w->findChild<QListWidget*>();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(w->Kept().size(), 2);
    QCOMPARE(list->item(0)->text(), labels[2]);
    // The round-off and order notes appear: the buttons stay where they were (once the
    // plot has taken the room one kept run fewer leaves it).
    QTest::qWait(50);
    const QPoint keep = w->KeepButton()->mapTo(w, QPoint(0, 0));
    Run(With(With(Example(), 3, "0"), 4, "24"));
    QVERIFY(!w->RoundOffText().isEmpty());
    QCOMPARE(w->KeepButton()->mapTo(w, QPoint(0, 0)), keep);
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
    QVERIFY2(w->RoundOffText().startsWith("С прохода 6 верх берут погрешности округления"), qPrintable(w->RoundOffText()));
    // Why, for the mouse and for a screen reader.
    for (QLabel* label : w->findChildren<QLabel*>())
      if (label->text() == w->RoundOffText()) {
        QVERIFY(label->isVisibleTo(w));
        QVERIFY(label->toolTip().contains("округляется"));
        QCOMPARE(label->accessibleDescription(), label->toolTip());
      }
  }

  // Numbers that mean what they say: no ratio before there are two differences, and the
  // notes name where the rule's order holds, where Eps was met and where round-off
  // takes over.
  void theRatioAndTheNotes_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("passes");
    QTest::addColumn<QString>("steady");
    QTest::addColumn<QString>("roundOff");
    QTest::addColumn<QString>("status");
    QTest::newRow("the example") << Example() << 6 << "С прохода 5 " << ""
                                 << "Точность Eps достигнута на проходе 6.";
    QTest::newRow("[-3, 5] at Km = 26") << With(With(With(With(Example(), 1, "-3"), 2, "5"), 3, "0"), 4, "26") << 26
                                        << "С прохода 7 " << "С прохода 25 "
                                        << "Точность Eps не достигнута за 26 проходов.";
    QTest::newRow("[0, 1] at Km = 26") << With(With(Example(), 3, "0"), 4, "26") << 26 << "С прохода 5 "
                                       << "С прохода 23 " << "Точность Eps не достигнута за 26 проходов.";
  }
  void theRatioAndTheNotes() {
    QFETCH(QStringList, entries);
    QFETCH(int, passes);
    QFETCH(QString, steady);
    QFETCH(QString, roundOff);
    QFETCH(QString, status);
    PassesWindow* w = Opened();
    QVERIFY(w);
    Run(entries);
    const QStringList ratios = PassColumn(w, 6);
    QCOMPARE(ratios.size(), passes);
    QVERIFY(ratios[0].isEmpty() && ratios[1].isEmpty());
    QVERIFY(!ratios[2].isEmpty());
    QVERIFY2(w->SteadyRatioText().startsWith(steady), qPrintable(w->SteadyRatioText()));
    QVERIFY2(w->SteadyRatioText().contains("10 % от 4"), qPrintable(w->SteadyRatioText()));
    // From the named pass, three ratios in a row (or those to the end) within 10 % of 4.
    const int from = steady.mid(10).trimmed().toInt();
    QVERIFY(from >= 3);
    for (int k = from; k <= std::min(from + 2, passes); ++k)
      QVERIFY2(std::fabs(rgr::qt::ParseReal(ratios[k - 1]) - 4) <= 0.4, qPrintable(QString::number(k)));
    QVERIFY2(roundOff.isEmpty() ? w->RoundOffText().isEmpty() : w->RoundOffText().startsWith(roundOff),
             qPrintable(w->RoundOffText()));
    QCOMPARE(w->StatusText(), status);
  }

  // Entries a student may not expect to act as they do are told in plain words.
  void surprisingEntriesAreExplained_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("note");
    QTest::newRow("the example") << Example() << "";
    QTest::newRow("Eps = 0") << With(With(Example(), 3, "0"), 4, "8")
                             << "Eps = 0: разность проходов не бывает меньше нуля";
    QTest::newRow("Km = 40") << With(Example(), 4, "40") << "Km = 40 больше 30: программа делает не больше 30 проходов";
    QTest::newRow("Da = 0") << With(Example(), 10, "0") << "Da = 0: параметр a не растёт";
  }
  void surprisingEntriesAreExplained() {
    QFETCH(QStringList, entries);
    QFETCH(QString, note);
    PassesWindow* w = Opened();
    QVERIFY(w);
    Run(entries);
    QVERIFY2(note.isEmpty() ? w->EntriesText().isEmpty() : w->EntriesText().startsWith(note),
             qPrintable(w->EntriesText()));
  }

  // Ctrl+A, Ctrl+C: the header row and the pass numbers come along, hidden columns not.
  void copiesWithTheHeaderAndThePassNumbers() {
    PassesWindow* w = Opened();
    QVERIFY(w);
    Run(Example());
    w->Table()->SetColumnShown(1, false);
    w->Table()->SetColumnShown(2, true);
    QTest::keyClick(w->Table(), Qt::Key_A, Qt::ControlModifier);
    w->Table()->actions().value(0)->trigger();  // "Копировать", Ctrl+C where the table has focus
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[0], QString("Проход\tШаг h\tОценка I\tРазность d\tРунге d/3\tОтношение\tПогрешность\t"
                               "Ричардсон R\tПогрешность R"));
    for (int k = 1; k <= 6; ++k) QVERIFY2(lines[k].startsWith(PassColumn(w, 0)[k - 1] + '\t'), qPrintable(lines[k]));
    QVERIFY(lines[6].startsWith("6 ✓\t0,015625\t0,324920703883477\t"));
    // A selection inside the table still names its columns and passes.
    w->Table()->selectionModel()->select(
        QItemSelection(w->Table()->model()->index(3, 3), w->Table()->model()->index(4, 4)),
        QItemSelectionModel::ClearAndSelect);
    QCOMPARE(w->Table()->SelectedText().split('\n').size(), 3);
    QVERIFY(w->Table()->SelectedText().startsWith("Проход\tОценка I\tРазность d\n4\t"));
  }

  // The header's context menu hides a column and shows it again, the pass's own aside;
  // the choice outlasts the session.
  void theHeadersMenuHidesColumns() {
    PassesWindow* w = Opened();
    QVERIFY(w);
    QStringList offered;
    const auto untick = [&](const QString& name) {
      QTimer::singleShot(100, [&offered, name] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        offered.clear();
        for (QAction* a : menu->actions()) {
          offered << a->text();
          if (a->text() == name) a->trigger();
        }
        menu->close();
      });
      emit w->Table()->horizontalHeader()->customContextMenuRequested(QPoint(5, 5));
    };
    untick("Рунге d/3");
    QCOMPARE(offered.size(), w->Table()->ColCount() - 1);
    QVERIFY(!offered.contains("Проход"));
    QVERIFY(w->Table()->isColumnHidden(5));
    form_.Close();
    QVERIFY(form_.OpenInRussian());
    w = Opened();
    QVERIFY(w && w->Table()->isColumnHidden(5));
    untick("Рунге d/3");
    QVERIFY(!w->Table()->isColumnHidden(5));
  }

  // A shorter run after a long one shows its first pass at the top, and no blank rows.
  void aNewRunStartsAtItsFirstPass() {
    PassesWindow* w = Opened();
    QVERIFY(w);
    Run(With(With(Example(), 3, "0"), 4, "22"));
    QCOMPARE(w->Table()->model()->rowCount(), 22);
    w->Table()->scrollToBottom();
    QVERIFY(w->Table()->rowAt(0) > 0);
    Run(With(With(Example(), 3, "0"), 4, "14"));
    QCOMPARE(w->Table()->model()->rowCount(), 14);
    QCOMPARE(w->Table()->rowAt(0), 0);
  }

  // Ctrl+I and Ctrl+S do from the window of the passes what they do from the main one.
  void theShortcutsWorkFromIt() {
    PassesWindow* w = Opened();
    QVERIFY(w);
    QString told;
    QTimer::singleShot(50, [&] {
      if (auto* box = dynamic_cast<rgr::MessageBox*>(QApplication::activeModalWidget())) {
        told = box->Text();
        box->hide();
      }
    });
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(told.startsWith("Отчёт появится после первого запуска"));
    Run(Example());
    {
      TitleBlockAnswer answer(std::nullopt, false);
      w->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(w));
      QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
      QTRY_COMPARE(answer.shown, 1);
    }
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QSignalSpy opened(form_.Views().ShowPassesAction(), &QAction::triggered);
    QTest::keyClick(w, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(opened.size(), 1);
    QVERIFY(w->isVisible());
  }

  // F1 opens the help in Russian: at the task from the main window, at the window of the
  // passes from that one; its links lead to the other pages.
  void f1OpensTheHelpInBothWindows_data() {
    QTest::addColumn<bool>("fromPasses");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("says");
    QTest::newRow("main window") << false << "Справка — Задача" << "x²·eˣ·cos²(6x)";
    QTest::newRow("passes window") << true << "Справка — Окно проходов" << "Отношение";
  }
  void f1OpensTheHelpInBothWindows() {
    QFETCH(bool, fromPasses);
    QFETCH(QString, title);
    QFETCH(QString, says);
    QWidget* from = form_.get();
    if (fromPasses) from = Opened();
    QVERIFY(from);
    from->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(from));
    QTest::keyClick(from, Qt::Key_F1);
    rgr::HelpWindow* help = form_.Views().Help();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), title);
    QCOMPARE(help->accessibleName(), title);
    QVERIFY(help->Browser()->toPlainText().contains(says));
    for (const char* page : {"entries", "stopping", "report"}) {
      help->ShowPage(page);
      QVERIFY2(help->Browser()->toPlainText().size() > 300, page);
    }
    QVERIFY(help->Browser()->toPlainText().contains("Ctrl+S"));
    help->ShowPage("entries");
    for (const char* words : {"Eps = 0", "Km больше 30", "Da = 0"})
      QVERIFY2(help->Browser()->toPlainText().contains(words), words);
    form_->close();
    QVERIFY(!help->isVisible());
  }

  // "Как читать" folds away and back, and stays as it was left.
  void theLessonFoldsAway() {
    PassesWindow* w = Opened();
    QVERIFY(w);
    rgr::HowToRead* lesson = w->Lesson();
    QVERIFY(lesson->IsOpen());
    QVERIFY(lesson->Text()->isVisibleTo(w));
    QVERIFY(lesson->Text()->text().contains("Рунге") && lesson->Text()->text().contains("Ричардсон") &&
            lesson->Text()->text().contains("округл"));
    lesson->Button()->click();
    QVERIFY(!lesson->Text()->isVisibleTo(w));
    form_.Close();
    QVERIFY(form_.OpenInRussian());
    PassesWindow* again = Opened();
    QVERIFY(again);
    QVERIFY(!again->Lesson()->IsOpen() && !again->Lesson()->Text()->isVisibleTo(again));
    again->Lesson()->SetOpen(true);
    QVERIFY(again->Lesson()->Text()->isVisibleTo(again));
  }

  // A screen reader hears each label's text as its name, and the window's title.
  void theLabelsAreHeardAsTheyRead() {
    PassesWindow* w = Opened();
    QVERIFY(w);
    Run(Example());
    auto run = std::make_shared<rgr::RunRecord>(*form_.Views().LastRun());
    run->passes[5].ratio = 14.5;
    run->passes[5].error = run->passes[4].error;
    w->ShowRun(run);
    QCOMPARE(w->accessibleName(), w->windowTitle());
    QVERIFY(w->windowTitle().endsWith("C=0, D=1, Eps=0,001, Km=20"));
    QStringList heard;
    for (QLabel* label : w->findChildren<QLabel*>()) {
      if (!label->isVisibleTo(w)) continue;
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
      QVERIFY(a);
      QCOMPARE(a->text(QAccessible::Name), label->text());
      QVERIFY(!a->text(QAccessible::Description).isEmpty());
      heard << a->text(QAccessible::Name);
    }
    const QString all = heard.join('\n');
    for (const QString& said : {QString("C=0, D=1, Eps=0,001, Km=20"), QString("Точное значение интеграла: 0,32"),
                                QString("Точность Eps достигнута на проходе 6"),
                                QString("Отношение разностей ещё не держится"),
                                QString("С прохода 6 верх берут погрешности округления")})
      QVERIFY2(all.contains(said), qPrintable(said));
  }

  // At a laptop's and a desktop's screen, and a 2560x1440 one at 2x (whose 1280x720
  // logical pixels leave the least room beside the main window; passes_window_tests_2x
  // runs this at that scale), beside the main window where it opens: the columns that
  // teach and the plot in sight, none of the main window covered.
  void theLessonFitsTheScreen_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("available");
    QTest::newRow("1366x768") << QRect(0, 0, 1366, 768) << QRect(0, 0, 1366, 728);
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1040);
    QTest::newRow("2560x1440 at 2x") << QRect(0, 0, 1280, 720) << QRect(0, 0, 1280, 720);
  }
  void theLessonFitsTheScreen() {
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    const QRect main = rgr::FramePlacement(screen, available, QPoint(957, 269), QSize(744, 722));
    const QRect frame = rgr::BesidePlacement(main, screen, available, QSize(1400, 900));
    QVERIFY(!frame.intersects(main));
    QVERIFY(available.contains(frame));
    PassesWindow* w = Opened();
    QVERIFY(w);
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
      QCOMPARE(w->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    w->resize(frame.size());
    Run(With(With(With(With(Example(), 1, "-3"), 2, "5"), 3, "0"), 4, "26"));
    QTest::qWait(50);
    rgr::PassTable* t = w->Table();
    const QRect seen = t->viewport()->rect();
    for (int c : {0, 3, 4, 5, 6, 7, 8, 9}) {
      QVERIFY2(!t->isColumnHidden(c), qPrintable(t->Cell(c, 0)));
      const QRect column(t->columnViewportPosition(c), 0, t->columnWidth(c), 1);
      QVERIFY2(seen.contains(column), qPrintable(t->Cell(c, 0)));
    }
    QCOMPARE(t->horizontalScrollBar()->value(), 0);
    QVERIFY(w->Plot()->isVisible());
    QVERIFY(w->Plot()->width() >= 300 && w->Plot()->height() >= 180);
    QVERIFY(w->rect().contains(QRect(w->Plot()->mapTo(w, QPoint(0, 0)), w->Plot()->size())));
    QCOMPARE(w->Stacked(), screen.width() < 1920);
    // No border dragged to its end hides the table, the notes or the plot.
    for (QSplitter* border : w->findChildren<QSplitter*>())
      for (const QList<int>& sizes : {QList<int>{0, 5000}, QList<int>{5000, 0}}) {
        border->setSizes(sizes);
        for (int size : border->sizes()) QVERIFY(size > 0);
      }
    QVERIFY(t->viewport()->height() > 0 && w->Plot()->height() >= 180);
    // The notes keep five lines in sight, whichever way their border is dragged.
    auto* notes = w->findChild<QScrollArea*>();
    QVERIFY(notes);
    QVERIFY2(notes->viewport()->height() >= 5 * notes->fontMetrics().lineSpacing(),
             qPrintable(QString::number(notes->viewport()->height())));
  }

  // On a laptop's screen with two kept runs, stacked: the plot's data at least a third
  // of its pane's height, its labels apart; the notes five lines.
  void keptRunsLeaveThePlotRoomOnALaptop() {
    const QRect screen(0, 0, 1366, 768), available(0, 0, 1366, 728);
    const QRect main = rgr::FramePlacement(screen, available, QPoint(957, 269), QSize(744, 722));
    PassesWindow* w = Opened();
    QVERIFY(w);
    w->resize(rgr::BesidePlacement(main, screen, available, QSize(1400, 900)).size());
    for (const char* km : {"26", "20"}) {
      Run(With(With(With(Example(), 3, "0"), 4, km), 2, km == QString("26") ? "1" : "2"));
      w->KeepRun();
    }
    Run(With(With(Example(), 3, "0"), 4, "24"));
    QTest::qWait(50);
    QVERIFY(w->Stacked());
    w->Plot()->replot();
    const QWidget* pane = w->Plot()->parentWidget();
    const int data = w->Plot()->axisRect()->rect().height();
    QVERIFY2(3 * data >= pane->height(), qPrintable(QString("%1 of %2").arg(data).arg(pane->height())));
  }

  void aLongEntryLeavesTheWindowAsWide_data() {
    QTest::addColumn<int>("digits");
    QTest::newRow("88 digits") << 88;
    QTest::newRow("5001 digits") << 5001;
  }
  // A C thousands of digits long is shown shortened in the window, its title aside: the
  // window stays as wide as with a short one and within the screen, in this session and,
  // from the place it keeps, in the next.
  void aLongEntryLeavesTheWindowAsWide() {
    QFETCH(int, digits);
    rgr::ProgramSettings()->remove("passesWindow/geometry");
    PassesWindow* w = Opened();
    QVERIFY(w);
    Run(Example());
    const int width = w->frameGeometry().width();
    const QRect room = w->screen()->availableGeometry();
    const QString longC(digits, QChar('0'));
    Run(With(Example(), 1, longC));
    QTest::qWait(50);
    QCOMPARE(w->frameGeometry().width(), width);
    QVERIFY(w->minimumSizeHint().width() <= width);
    QVERIFY(room.contains(w->frameGeometry()));
    QVERIFY(w->windowTitle().contains(longC));
    QVERIFY(w->ExactText().contains(QStringLiteral("C=000")));
    QVERIFY(!w->ExactText().contains(longC));
    QTest::keyClick(w, Qt::Key_Escape);
    form_.Close();
    QVERIFY(form_.OpenInRussian());
    PassesWindow* again = Opened();
    QVERIFY(again);
    QVERIFY(room.contains(again->frameGeometry()));
    QCOMPARE(again->frameGeometry().width(), width);
    rgr::ProgramSettings()->remove("passesWindow/geometry");
  }

  // The border the student dragged between the table and the notes is where it was in
  // the next session, with the window's place.
  void theNotesBorderIsKept() {
    rgr::ProgramSettings()->remove("passesWindow/geometry");
    PassesWindow* w = Opened();
    QVERIFY(w);
    Run(With(With(Example(), 3, "0"), 4, "24"));
    auto* lesson = qobject_cast<QSplitter*>(w->Table()->parentWidget());  // the table over the notes
    QVERIFY(lesson);
    const int total = lesson->sizes().value(0) + lesson->sizes().value(1);
    lesson->setSizes({total - 160, 160});
    const QList<int> dragged = lesson->sizes();
    w->close();
    form_.Close();
    QVERIFY(form_.OpenInRussian());
    PassesWindow* again = Opened();
    QVERIFY(again);
    QCOMPARE(qobject_cast<QSplitter*>(again->Table()->parentWidget())->sizes(), dragged);
    rgr::ProgramSettings()->remove("passesWindow/geometry");
    rgr::ProgramSettings()->remove("passesWindow/notesBorder");
  }

  // A kept place the screen cannot hold, as one a long entry once made, is ignored: the
  // window opens as it did the first time.
  void aKeptPlaceWiderThanTheScreenIsIgnored() {
    rgr::ProgramSettings()->remove("passesWindow/geometry");
    PassesWindow* w = Opened();
    QVERIFY(w);
    const QRect first = w->frameGeometry(), room = w->screen()->availableGeometry();
    form_.Close();
    QWidget wide;
    wide.setGeometry(QRect(room.topLeft(), QSize(38167, room.height())));
    rgr::ProgramSettings()->setValue("passesWindow/geometry", wide.saveGeometry());
    QVERIFY(form_.OpenInRussian());
    PassesWindow* again = Opened();
    QVERIFY(again);
    QCOMPARE(again->frameGeometry(), first);
    rgr::ProgramSettings()->remove("passesWindow/geometry");
  }

  void escClosesItAndItsPlaceIsKept() {
    PassesWindow* w = Opened();
    QVERIFY(w);
    const QRect place(40, 60, 700, 500);
    QVERIFY(w->screen()->availableGeometry().contains(place));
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
