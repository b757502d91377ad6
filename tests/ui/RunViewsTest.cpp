// Sequences of runs, cancels and Clear, each looked at after its last step through every
// view of a run: the window, the window of the passes (opened with Ctrl+I before the
// first step), the report saved from the window and the batch's JSON for the same
// entries. Each view shows the last run and nothing of an earlier one; only the window
// keeps, by its rules, what earlier runs wrote where the last one wrote nothing.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "BatchOutput.h"
#include "ChosenSavePath.h"
#include "RunDriver.h"
#include "ShownForm.h"
#include "ShownPasses.h"
#include "TitleBlockAnswer.h"
#include "ToolOutput.h"
#include "WindowState.h"
#include "platform/LocaleNumberTexts.h"
#include "report/record/RecordTexts.h"
#include "ui/Application.h"

namespace {

struct Step {
  enum Kind { Run, Cancel, Clear } kind;
  QStringList entries;
};
using Steps = QList<Step>;

Step RunOf(const QStringList& entries) { return {Step::Run, entries}; }
// Long enough for the progress dialog (Eps 0, Km 26), and cancelled there.
Step CancelledRun() { return {Step::Cancel, With(With(Example(), 3, "0"), 4, "26")}; }
const Step kClear{Step::Clear, {}};

// What a run leaves on a freshly opened window of its own.
struct Alone {
  Box box;
  WindowState state;
};

// The window after more runs: a run writes its integral, cells and curves over what was
// there and leaves the rest as it was.
void WriteOver(WindowState& shown, const WindowState& alone, const WindowState& fresh) {
  if (!alone.integral.isEmpty()) shown.integral = alone.integral;
  for (int i = 0; i < alone.cells.size(); ++i)
    if (!alone.cells[i].isEmpty()) shown.cells[i] = alone.cells[i];
  for (int i = 0; i < alone.series.size(); ++i)
    if (alone.series[i] != fresh.series[i]) shown.series[i] = alone.series[i];
}

// Clear empties the fields, the grid and the curves' points; the curves keep their titles.
void Cleared(WindowState& shown) {
  shown.entries = QStringList(10, QString());
  shown.integral.clear();
  shown.cells = QStringList(shown.cells.size(), QString());
  for (QStringList& series : shown.series) series = series.mid(0, 2);
}

}  // namespace

Q_DECLARE_METATYPE(Steps)

class RunViewsTest : public QObject {
  Q_OBJECT

  ShownForm form_;
  QTemporaryDir folder_;

  // Run before the window under test opens: both would be Form1.
  static void RunAlone(const QStringList& entries, Alone& alone) {
    ShownForm fresh;
    QVERIFY(fresh.OpenInRussian());
    TypeEntries(*fresh.get(), entries);
    alone.box = Press(fresh->Button2);
    alone.state = WindowState::Of(*fresh.get());
    fresh.Close();
  }

  // The texts that only this run need show: its box, integral, cells and curve titles
  // (as its own window shows them), and its exact value and estimates (as the window of
  // the passes shows them now).
  static QSet<QString> Distinctive(const Alone* alone, const rgr::PassesWindow* w) {
    QStringList texts = PassColumn(w, 3);
    texts << w->ExactText().section(". ", 1);  // after the run's C, D, Eps and Km
    if (alone) {
      texts << alone->box.text << alone->state.integral << alone->state.cells;
      for (const QStringList& series : alone->state.series) texts << series[0];
    }
    texts.removeAll(QString());
    return QSet<QString>(texts.begin(), texts.end());
  }

 private slots:
  void cleanup() { form_.Close(); }

  void eachViewShowsTheLastRunAlone_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("status");  // of the window of the passes, a pattern
    QTest::addColumn<int>("passes");      // rows in the window of the passes; -1: the status's (?<made>)
    QTest::addColumn<int>("met");         // the pass marked ✓; 0: none
    QTest::addColumn<QString>("ending");  // in the batch's JSON; empty: the batch has no cancel

    const QStringList good = Example();
    const QString found = "^Точность Eps достигнута на проходе 6\\.$";
    QTest::newRow("a good run, then Eps abc")
        << Steps{RunOf(good), RunOf(With(good, 3, "abc"))}
        << "^Поле «Погрешность Eps=» не прочитано: 'abc' is not a valid floating point value$" << 0 << 0 << "failed";
    QTest::newRow("a good run, then a cancelled one")
        << Steps{RunOf(good), CancelledRun()}
        << "^Вычисление отменено (после прохода (?<made>\\d+)|до конца первого прохода)\\.$" << -1 << 0 << "";
    QTest::newRow("a good run, then Clear") << Steps{RunOf(good), kClear} << found << 6 << 6 << "found";
    QTest::newRow("a good run, then Eps of 1")
        << Steps{RunOf(good), RunOf(With(good, 3, "1"))}
        << "^Погрешность Eps не меньше 1: после (?<made>\\d+) проходов запуск остановлен без результата\\.$" << -1 << 0
        << "refused";
    QTest::newRow("a good run, then a fault at the limit C=700")
        << Steps{RunOf(good), RunOf(With(good, 1, "700"))}
        << "^Вычисление прервано ошибкой на пределе интегрирования: Floating point overflow$" << 0 << 0 << "failed";
    QTest::newRow("four parameter values, then three")
        << Steps{RunOf(With(good, 9, "2,5")), RunOf(good)} << found << 6 << 6 << "found";
  }
  void eachViewShowsTheLastRunAlone() {
    QFETCH(Steps, steps);
    QFETCH(QString, status);
    QFETCH(int, passes);
    QFETCH(int, met);
    QFETCH(QString, ending);

    QList<Alone> alone(steps.size());
    for (int i = 0; i < steps.size(); ++i)
      if (steps[i].kind == Step::Run) RunAlone(steps[i].entries, alone[i]);
    if (QTest::currentTestFailed()) return;

    QVERIFY(form_.OpenInRussian());
    QTest::keyClick(form_.get(), Qt::Key_I, Qt::ControlModifier);
    const rgr::PassesWindow* w = form_.Views().Passes();
    QVERIFY(w && QTest::qWaitForWindowExposed(form_.Views().Passes()));

    const WindowState fresh = WindowState::Of(*form_.get());
    WindowState expected = fresh;
    QSet<QString> earlier, own;
    int last = -1;
    for (int i = 0; i < steps.size(); ++i) {
      if (steps[i].kind == Step::Clear) {
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        Cleared(expected);
        continue;
      }
      TypeEntries(*form_.get(), steps[i].entries);
      expected.entries = steps[i].entries;
      if (steps[i].kind == Step::Run) {
        QCOMPARE(Press(form_->Button2).text, alone[i].box.text);
        WriteOver(expected, alone[i].state, fresh);
      } else {
        QCOMPARE(PressAndCancel(form_->Button2).count, 0);
      }
      QTest::qWait(50);  // what is still queued of the run's passes
      earlier += own;
      own = Distinctive(steps[i].kind == Step::Run ? &alone[i] : nullptr, w);
      last = i;
    }
    earlier -= own;
    const QStringList entries = steps[last].entries;
    const Alone* lastAlone = steps[last].kind == Step::Run ? &alone[last] : nullptr;
    const QString box = lastAlone ? lastAlone->box.text : QString();
    const QString integral = lastAlone ? lastAlone->state.integral : QString();
    const bool wroteCells = lastAlone && lastAlone->state.cells != fresh.cells;

    // The window: the last run over what the earlier ones left.
    const WindowState shown = WindowState::Of(*form_.get());
    QCOMPARE(shown.entries, expected.entries);
    QCOMPARE(shown.integral, expected.integral);
    QCOMPARE(shown.cells, expected.cells);
    for (int i = 0; i < 4; ++i) QCOMPARE(shown.series[i], expected.series[i]);

    // The window of the passes: the last run's passes, ✓ only where Eps was met.
    const QRegularExpressionMatch ended = QRegularExpression(status).match(w->StatusText());
    QVERIFY2(ended.hasMatch(), qPrintable(w->StatusText()));
    const int made = passes >= 0 ? passes : ended.captured("made").toInt();
    QStringList numbers;
    for (int p = 1; p <= made; ++p) numbers << QString::number(p) + (p == met ? " ✓" : "");
    QCOMPARE(PassColumn(w, 0), numbers);

    // The report: the last run's entries, ending, box, integral, passes and cells, and
    // not one text of an earlier run.
    const QString pdf = folder_.filePath(QString(QTest::currentDataTag()) + ".pdf");
    {
      TitleBlockAnswer title;
      ChosenSavePath chosen(pdf, 0);
      form_.Views().SaveReportAction()->trigger();
      QCOMPARE(chosen.asked, 1);
    }
    const QString text = PdfText(pdf);
    const QString flat = text.simplified();
    const QList<QLineEdit*> fields = Entries(*form_.get());
    for (int f = 0; f < fields.size(); ++f) {
      // The report names an entry as its label does, less the "=".
      QString label = fields[f]->accessibleName();
      if (label.endsWith('=')) label.chop(1);
      const QString line = QRegularExpression::escape(label) + "\\s+" +
                           QRegularExpression::escape(entries[f]) + "\\s*$";
      QVERIFY2(text.contains(QRegularExpression(line, QRegularExpression::MultilineOption)), qPrintable(line));
    }
    // Its English texts followed by their meaning, as the report's prose has them.
    QVERIFY2(flat.contains(rgr::WithMeanings(w->StatusText())), qPrintable(w->StatusText()));
    QVERIFY(flat.contains("Сообщение программы: " + (box.isEmpty() ? "—" : rgr::WithMeanings(box))));
    QVERIFY(flat.contains("Интеграл: " + (integral.isEmpty() ? "—" : integral)));
    QCOMPARE(flat.contains("✓"), met > 0);
    QCOMPARE(flat.contains("Проходов не было."), made == 0);
    QCOMPARE(flat.contains("Запуск не дошёл до таблицы."), !wroteCells);
    QVERIFY(!flat.contains("Series"));
    for (const QString& t : own) QVERIFY2(HasToken(flat, rgr::WithMeanings(t)), qPrintable("missing: " + t));
    for (const QString& t : earlier) QVERIFY2(!HasToken(flat, t), qPrintable("an earlier run's " + t));

    // The batch, given the same entries, tells the same run.
    if (ending.isEmpty()) return;
    const BatchOutput batch = Batch(entries.join(';').toUtf8() + "\n", rgr::BatchFormat::Jsonl);
    const QJsonObject json = QJsonDocument::fromJson(batch.out).object();
    QCOMPARE(json["entries"].toVariant().toStringList(), entries);
    QCOMPARE(json["ending"].toString(), ending);
    QCOMPARE(json["box"].toObject()["text"].toString(), box);
    QCOMPARE(json["integral"].toString(), integral);
    QStringList estimates;
    for (const QJsonValue& pass : json["passes"].toArray())
      estimates << rgr::qt::RealText(pass.toObject()["estimate"].toDouble(), 15);
    QCOMPARE(estimates, PassColumn(w, 3));
    const QJsonArray grid = json["grid"].toArray();
    QCOMPARE(grid.size(), 20);
    for (int r = 0; r < 20; ++r)
      for (int c = 0; c < 20; ++c) QCOMPARE(grid[r].toArray()[c].toString(), lastAlone->state.cells[c * 20 + r]);
  }
};

int main(int argc, char* argv[]) {
  rgr::Application application(argc, argv);
  RunViewsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "RunViewsTest.moc"
