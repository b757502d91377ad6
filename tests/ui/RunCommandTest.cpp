// The Run command driven as a user drives it: typing into the fields, pressing
// "Выполнить", reading and closing whatever box comes up, and looking at the integral
// field, the grid and the chart.
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "RunDriver.h"
#include "ShownForm.h"
#include "WindowState.h"
#include "computation/PassValues.h"
#include "platform/ApplicationTitle.h"
#include "platform/DecimalSeparator.h"
#include "ui/Application.h"
#include "ui/chart/Chart.h"
#include "ui/grid/StringGrid.h"
#include "ui/MessageBox.h"
#include "ui/RunProgress.h"
#include "ui/Unit1.h"

using rgr::Application;

// Types ten entries into the open window, presses its buttons and compares the box, the integral
// field, the grid and the chart with known results. Each test row gets a window of its own: init
// sets the Russian separator and opens it, cleanup closes it. Run types the entries and hands the
// Run button to Press, which closes what comes up and returns its kind, text and count for
// ExpectMessage or ExpectError. Look takes a snapshot of the results, so that a test can compare
// the window before and after a run. Qt Test calls the slots in the order they are declared, which
// matters for the last one, as it ends the event loop.
class RunCommandTest : public QObject {
  Q_OBJECT

  ShownForm form_;

  void Type(const QStringList& texts) { TypeEntries(*form_.get(), texts); }
  // The click is handled before Press returns, so the window already shows the run's outcome when
  // the caller looks at it.
  Box Run(const QStringList& texts) {
    Type(texts);
    return Press(form_->Button2);
  }
  // What the last run shows; the entries are left out, as the tests type new ones.
  WindowState Look() const { return WindowState::Of(*form_.get()).Results(); }
  // Column first, then row: Cell(0, r) reads the X headings and Cell(c, 0) the A headings.
  QString Cell(int c, int r) const { return form_->StringGrid1->Cell(c, r); }
  QStringList Column(int c, int rows) const {
    QStringList t;
    for (int r = 0; r < rows; ++r) t << Cell(c, r);
    return t;
  }
  QStringList Row(int r, int cols) const {
    QStringList t;
    for (int c = 0; c < cols; ++c) t << Cell(c, r);
    return t;
  }
  const rgr::Series& SeriesAt(int i) const { return form_->Chart1->SeriesAt(i); }
  // The count of 1 rules out a second box after the first. A failed QCOMPARE returns from this
  // helper only; the calling test still goes on to its next line.
  void ExpectMessage(const Box& box, const QString& text) {
    QCOMPARE(box.kind, Box::Message);
    QCOMPARE(box.count, 1);
    QCOMPARE(box.title, rgr::ApplicationTitle());
    QCOMPARE(box.text, text);
  }
  void ExpectError(const Box& box, const QString& text) {
    QCOMPARE(box.kind, Box::Error);
    QCOMPARE(box.count, 1);
    QCOMPARE(box.title, rgr::ApplicationTitle());
    QCOMPARE(box.text, text);
  }
  // The environment must change before the separator is read again. Both settings are process-wide
  // and outlive the test, which is why init sets them anew for each row.
  void UseSeparatorOf(const char* locale) {
    setenv("LC_ALL", locale, 1);
    rgr::ReadDecimalSeparator();
  }

 private slots:
  void init() {
    UseSeparatorOf("ru_RU.UTF-8");
    QVERIFY(form_.Open());
  }
  void cleanup() { form_.Close(); }

  void completeRun_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("sep");
    QTest::newRow("comma") << "ru_RU.UTF-8" << ",";
    QTest::newRow("point") << "C" << ".";
  }
  // The window is already open when the separator changes, so the run has to read its entries and
  // write its cells with the one now in force.
  void completeRun() {
    QFETCH(QString, locale);
    QFETCH(QString, sep);
    UseSeparatorOf(qPrintable(locale));
    // Takes its text by value, so replacing the comma leaves the caller's string alone: with "."
    // the expected "A[2]=1,5" becomes "A[2]=1.5".
    auto S = [&](QString t) { return t.replace(',', sep); };
    QStringList texts;
    for (const QString& t : Example()) texts << S(t);

    ExpectMessage(Run(texts), "Интеграл найден за 6 итераций");
    QCOMPARE(form_->Edit11->text(), S("0,3249207039"));
    // An = 1, Ak = 2 and a step of 0,5 give three values of A; the empty fifth cell shows that no
    // fourth column was started.
    QCOMPARE(Row(0, 5), QStringList({"X/A", "A[1]=1", S("A[2]=1,5"), "A[3]=2", ""}));
    QCOMPARE(Column(0, 6), QStringList({"X/A", S("X[1]=0,5"), "X[2]=1", S("X[3]=1,5"), "X[4]=2", ""}));
    QCOMPARE(Column(1, 5), QStringList({"A[1]=1", S("-0,349038"), S("0,951056"), S("2,66354"), S("5,51321")}));
    QCOMPARE(Column(2, 5), QStringList({S("A[2]=1,5"), S("-0,817317"), S("0,789196"), S("2,199"), S("4,53962")}));
    QCOMPARE(Column(3, 5), QStringList({"A[3]=2", S("-1,4186"), S("0,689152"), S("1,91515"), S("3,94824")}));
    for (int k = 0; k < 3; ++k) {
      QCOMPARE(SeriesAt(k).LegendText(), QString("A[%1]").arg(k + 1));
      QCOMPARE(SeriesAt(k).Xs(), QVector<double>({0.5, 1, 1.5, 2}));
    }
    // The chart holds the unrounded double, about 5.51321, where cell (1, 4) shows six significant
    // digits. QCOMPARE allows doubles a tiny relative difference.
    QCOMPARE(SeriesAt(0).Ys()[3], 0x1.60d87c32c07fap+2);
    // Three parameter values use series 0 to 2, so the fourth keeps its initial title and has no
    // points.
    QCOMPARE(SeriesAt(3).LegendText(), QString("Series4"));
    QVERIFY(SeriesAt(3).Xs().isEmpty());
  }

  // Outcomes that change nothing in the window: it keeps what an earlier run showed.
  void outcomesThatChangeNothing_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    const QStringList e = Example();
    QTest::newRow("all fields empty") << QStringList(10, QString()) << int(Box::Error)
                                      << "'' is not a valid floating point value.";
    QTest::newRow("Eps of one") << With(e, 3, "1") << int(Box::Message)
                                << "Погрешность Eps должна быть < 1";
    // The complaint is about entry 10, not about Eps = 5: the entries are all read before Eps is
    // judged. The point is the wrong separator here.
    QTest::newRow("Eps above one, a later field bad") << With(With(e, 3, "5"), 10, "0.5")
                                                      << int(Box::Error)
                                                      << "'0.5' is not a valid floating point value.";
    QTest::newRow("Km zero") << With(e, 4, "0") << int(Box::Message) << "Интеграл не найден за 0 итераций";
    // The box gives the number read, 5, not the typed "+05". Eps of 0 keeps the run from finding
    // the integral, so it uses up its passes.
    QTest::newRow("Km as read") << With(With(e, 4, "+05"), 3, "0") << int(Box::Message)
                                << "Интеграл не найден за 5 итераций";
    QTest::newRow("integer with a trailing blank") << With(e, 7, "4 ") << int(Box::Error)
                                                   << "'4 ' is not a valid integer value.";
    // "$14" is 20 in hexadecimal. The error names 'x' from entry 7, which shows that entry 4 was
    // accepted.
    QTest::newRow("hexadecimal Km is fine, bad N") << With(With(e, 4, "$14"), 7, "x") << int(Box::Error)
                                                   << "'x' is not a valid integer value.";
    QTest::newRow("entry beyond the double range") << With(e, 2, "1e500") << int(Box::Error)
                                                   << "Floating point overflow.";
    QTest::newRow("overflow in the integral") << With(e, 1, "700") << int(Box::Error)
                                              << "Floating point overflow.";
    // Eps of 1 alone would bring its own message; with C = 700 the overflow comes first, so Eps is
    // judged after the integral's computation has begun.
    QTest::newRow("Eps of one after an overflowing integral") << With(With(e, 1, "700"), 3, "1")
                                                               << int(Box::Error)
                                                               << "Floating point overflow.";
  }
  void outcomesThatChangeNothing() {
    QFETCH(QStringList, texts);
    QFETCH(int, kind);
    QFETCH(QString, text);
    // N = 2 and Ak = 1,5 leave a smaller table than the rows' entries would write, so a table
    // written by mistake would show up in the comparison.
    ExpectMessage(Run(With(With(Example(), 7, "2"), 9, "1,5")), "Интеграл найден за 6 итераций");
    // The found integral is the same for the example's limits, so rewriting it would go unnoticed;
    // a text no run produces makes any write to the field visible.
    form_->Edit11->setText("typed");
    const WindowState before = Look();
    const Box box = Run(texts);
    QCOMPARE(int(box.kind), kind);
    QCOMPARE(box.text, text);
    QCOMPARE(box.count, 1);
    QVERIFY(Look() == before);
  }

  // Blanks on both sides of a real entry are accepted, while the integer entry "4 " above is an
  // error.
  void realEntriesTakeTrailingBlanks() {
    ExpectMessage(Run(With(Example(), 1, " 0  ")), "Интеграл найден за 6 итераций");
  }

  // Faults in the table after a found integral: the integral is shown, nothing else changes.
  void faultsInTheTableLeaveTheIntegralShown_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("error");
    // An = Ak = 1000 gives a single parameter value, and X starts at 0,5 with a step of 0,2. The
    // limits stay the example's, so the integral is found before the table overflows.
    const QStringList overflowing = With(With(With(With(Example(), 8, "1000"), 9, "1000"), 5, "0,5"), 6, "0,2");
    QTest::newRow("the table overflows") << With(overflowing, 7, "3") << "Floating point overflow.";
    QTest::newRow("more argument values than the grid holds")
        << With(Example(), 7, "21") << "Кол-во зн. арг. N должно быть не больше 20.";
  }
  void faultsInTheTableLeaveTheIntegralShown() {
    QFETCH(QStringList, texts);
    QFETCH(QString, error);
    const WindowState before = Look();
    ExpectError(Run(texts), error);
    QCOMPARE(form_->Edit11->text(), QString("0,3249207039"));
    WindowState after = Look();
    // The integral was checked on its own; levelling it here lets one comparison cover all the
    // other results.
    after.integral = before.integral;
    QVERIFY(after == before);
  }

  // An = 3 above Ak = 2 gives no parameter value, so no heading, cell or curve is written apart
  // from the corner.
  void noParameterValueWritesOnlyTheCorner() {
    ExpectMessage(Run(Example()), "Интеграл найден за 6 итераций");
    // The first run already wrote "X/A" here; without another text in its place, the second run's
    // write could not be seen.
    form_->StringGrid1->SetCell(0, 0, "old");
    WindowState before = Look();
    ExpectMessage(Run(With(With(Example(), 8, "3"), 9, "2")), "Интеграл найден за 6 итераций");
    QCOMPARE(Cell(0, 0), QString("X/A"));
    WindowState after = Look();
    after.cells[0] = before.cells[0] = "";
    QVERIFY(after == before);
  }

  // With N = 0 the A headings are still written, 5 to 6 by 0,5, and their curves lose their
  // points, but the X headings and values of the earlier run stay.
  void noArgumentValueSetsHeadersAndEmptiesTheSeries() {
    ExpectMessage(Run(Example()), "Интеграл найден за 6 итераций");
    ExpectMessage(Run(With(With(With(Example(), 7, "0"), 8, "5"), 9, "6")), "Интеграл найден за 6 итераций");
    QCOMPARE(Row(0, 4), QStringList({"X/A", "A[1]=5", "A[2]=5,5", "A[3]=6"}));
    QCOMPARE(Column(0, 3), QStringList({"X/A", "X[1]=0,5", "X[2]=1"}));  // from the first run
    QCOMPARE(Cell(1, 1), QString("-0,349038"));
    for (int k = 0; k < 3; ++k) QVERIFY(SeriesAt(k).Xs().isEmpty());
  }

  void errCellsAndTheirPoints() {
    // a*x + b^2 = -5 + 0.1056 < 0 at x = 1 and 2.
    ExpectMessage(Run(With(With(With(With(With(Example(), 5, "1"), 6, "1"), 7, "2"), 8, "-5"), 9, "-5")),
                  "Интеграл найден за 6 итераций");
    QCOMPARE(Column(1, 3), QStringList({"A[1]=-5", "Err", "Err"}));
    // An "Err" cell still gets its point on the curve, at its own x and with y = 0.
    QCOMPARE(SeriesAt(0).Xs(), QVector<double>({1, 2}));
    QCOMPARE(SeriesAt(0).Ys(), QVector<double>({0, 0}));
  }

  // A from 1 to 5 by 1 makes five values for a chart of four series. The fifth asks for index 4
  // and fails after its heading is written but before its values, so column 5 holds "A[5]=5" alone
  // while the first four are complete.
  void aFifthParameterValueStopsTheDisplay() {
    const Box box = Run(With(With(With(Example(), 8, "1"), 9, "5"), 10, "1"));
    ExpectError(box, "List index out of bounds (4)");
    QCOMPARE(Row(0, 7), QStringList({"X/A", "A[1]=1", "A[2]=2", "A[3]=3", "A[4]=4", "A[5]=5", ""}));
    QCOMPARE(Column(0, 6), QStringList({"X/A", "X[1]=0,5", "X[2]=1", "X[3]=1,5", "X[4]=2", ""}));
    for (int k = 1; k <= 4; ++k) QVERIFY(!Cell(k, 4).isEmpty());
    QCOMPARE(Column(5, 5), QStringList({"A[5]=5", "", "", "", ""}));
    for (int k = 0; k < 4; ++k) {
      QCOMPARE(SeriesAt(k).Title(), QString("A[%1]").arg(k + 1));
      QCOMPARE(SeriesAt(k).Xs().size(), 4);
    }
    QCOMPARE(form_->Edit11->text(), QString("0,3249207039"));
  }

  // The second run has one parameter value and N = 2, so it rewrites only A[1] and two rows. Curve
  // 0 shrinks to two points, while curves 1 and 2 keep their four.
  void aSmallerSecondRunKeepsTheRestUntilClear() {
    ExpectMessage(Run(Example()), "Интеграл найден за 6 итераций");
    ExpectMessage(Run(With(With(Example(), 7, "2"), 9, "1")), "Интеграл найден за 6 итераций");
    QCOMPARE(Row(0, 4), QStringList({"X/A", "A[1]=1", "A[2]=1,5", "A[3]=2"}));
    QCOMPARE(Column(0, 5), QStringList({"X/A", "X[1]=0,5", "X[2]=1", "X[3]=1,5", "X[4]=2"}));
    QCOMPARE(Column(1, 5), QStringList({"A[1]=1", "-0,349038", "0,951056", "2,66354", "5,51321"}));
    QCOMPARE(Cell(3, 4), QString("3,94824"));
    QCOMPARE(SeriesAt(0).Xs().size(), 2);
    QCOMPARE(SeriesAt(1).Xs().size(), 4);
    QCOMPARE(SeriesAt(2).Title(), QString("A[3]"));
    QCOMPARE(Press(form_->Button1).count, 0);
    for (int c = 0; c < 20; ++c)
      for (int r = 0; r < 20; ++r) QVERIFY(Cell(c, r).isEmpty());
    for (int k = 0; k < 4; ++k) QVERIFY(SeriesAt(k).Xs().isEmpty());
    // Clear takes the points away but leaves the curve's title.
    QCOMPARE(SeriesAt(2).Title(), QString("A[3]"));
    QVERIFY(form_->Edit11->text().isEmpty());
  }

  // A run of 22 passes keeps 24 MiB of pass values; an idle window gives them back.
  void theValueStoreGoesBackWhenIdle() {
    ExpectMessage(Run(With(With(Example(), 3, "0"), 4, "22")), "Интеграл не найден за 22 итераций");
    QVERIFY(rgr::PassValues::KeptStoreBytes() > 0);
    // Waits with the event loop running, for up to five seconds, as the store is given back only
    // after the run.
    QTRY_COMPARE_WITH_TIMEOUT(rgr::PassValues::KeptStoreBytes(), std::size_t{0}, 5000);
  }

  void runAfterClearReportsTheEmptyC() {
    QCOMPARE(Press(form_->Button1).count, 0);
    ExpectError(Press(form_->Button2), "'' is not a valid floating point value.");
  }

  void aLongRunShowsProgressAndCancelLeavesTheWindowAsItWas_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("button") << "button";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("close box") << "close box";
  }
  // The timer fires inside Press, while the run is under way. Eps of 0 and Km of 28 keep the run
  // going long enough for the dialog to be up after 1.5 s; if it is not, the label stays empty and
  // the checks below fail.
  void aLongRunShowsProgressAndCancelLeavesTheWindowAsItWas() {
    QFETCH(QString, how);
    ExpectMessage(Run(Example()), "Интеграл найден за 6 итераций");
    const QStringList texts = With(With(Example(), 3, "0"), 4, "28");
    Type(texts);
    const WindowState before = Look();
    QString label;
    QTimer cancel;
    cancel.setSingleShot(true);
    connect(&cancel, &QTimer::timeout, [&] {
      auto* dialog = form_->findChild<QProgressDialog*>();
      if (!dialog || !dialog->isVisible()) return;
      label = dialog->labelText();
      // Button1 is Clear: had the click got through, the entries and results would be empty and
      // the comparisons at the end would fail.
      QTest::mouseClick(form_->Button1, Qt::LeftButton);  // the window takes no input meanwhile
      if (how == "button")
        dialog->findChild<QPushButton*>()->click();
      else if (how == "Escape")
        QTest::keyClick(dialog, Qt::Key_Escape);
      else
        dialog->close();
    });
    cancel.start(1500);
    QElapsedTimer clock;
    clock.start();
    const Box box = Press(form_->Button2);
    QVERIFY2(clock.elapsed() < 5000, "the run went on after the cancel");
    // Press counts any active modal widget, so zero means that the cancel brought no box.
    QCOMPARE(box.count, 0);
    QVERIFY2(label.startsWith("Вычисление интеграла: проход "), qPrintable(label));
    // The share of the whole run, not of the pass under way: no more than the passes up
    // to the one shown weigh.
    const QRegularExpressionMatch shown =
        QRegularExpression("проход ([0-9]+) из 28, сделано ([0-9]+) % работы").match(label);
    QVERIFY2(shown.hasMatch(), qPrintable(label));
    // A pass weighs twice the one before, so at pass 25 of 28 the share can be at most about 1/8,
    // and the label at most 12 %.
    QVERIFY2(shown.captured(2).toInt() <= rgr::WorkShare(shown.captured(1).toInt(), 28, 1) * 100, qPrintable(label));
    QVERIFY(Look() == before);
    QCOMPARE(form_->Edit4->text(), QString("28"));
  }

  void messageBoxClosesEveryWay_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("close box") << 0;
  }
  // The timers are set before Show, which returns only once the box is closed. If a check in the
  // first one fails or the key does nothing, the watchdog hides the box so that the test cannot
  // hang.
  void messageBoxClosesEveryWay() {
    QFETCH(int, key);
    bool seen = false;
    QTimer::singleShot(50, [&] {
      auto* box = dynamic_cast<rgr::MessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      seen = true;
      QCOMPARE(box->findChildren<QPushButton*>().size(), 1);
      QVERIFY(box->findChild<QPushButton*>()->isDefault());
      QCOMPARE(box->windowModality(), Qt::ApplicationModal);
      // Key 0 stands for the close box, which has no key to press.
      if (key)
        QTest::keyClick(box->focusWidget(), Qt::Key(key));
      else
        box->close();
    });
    QTimer watchdog;
    connect(&watchdog, &QTimer::timeout, [] {
      if (QWidget* w = QApplication::activeModalWidget()) w->hide();
    });
    watchdog.start(3000);
    rgr::MessageBox::Show("Интеграл найден за 6 итераций");
    QVERIFY(seen);
  }

  void longMessagesWrapAtHalfTheScreen() {
    QString text;
    for (int i = 0; i < 100; ++i) text += "слово ";
    rgr::MessageBox box(text.trimmed());
    box.show();
    const int half = QGuiApplication::primaryScreen()->availableGeometry().width() / 2;
    QVERIFY(box.findChild<QLabel*>()->width() <= half);
    // More than three line heights proves that the text was wrapped, not cut off at the width
    // limit.
    QVERIFY(box.findChild<QLabel*>()->height() > 3 * box.fontMetrics().height());
    QCOMPARE(box.Text(), text.trimmed());
  }

  // Last: it runs the event loop to its end.
  void closingTheWindowDuringARunCancelsItAndEndsTheProgram() {
    Type(With(With(Example(), 3, "0"), 4, "28"));
    // Posted, not called, so that the run starts inside exec and the close one second later
    // arrives while it is computing.
    QTimer::singleShot(0, form_.get(), [this] { QTest::mouseClick(form_->Button2, Qt::LeftButton); });
    QTimer::singleShot(1000, form_.get(), [this] { form_->close(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Exit code 99 turns a program that does not end within ten seconds into a failed comparison
    // with 0.
    connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(99); });
    watchdog.start(10000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(form_->Edit11->text().isEmpty());
  }
};

int main(int argc, char* argv[]) {
  // The application comes before the test object, as Qt needs it in place before a widget is made.
  Application application(argc, argv);
  RunCommandTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "RunCommandTest.moc"
