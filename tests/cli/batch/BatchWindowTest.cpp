// The batch mode gives what the window shows: the same entries typed into a freshly
// opened window and run there, and given to --batch, end in the same box, the same
// integral field and the same grid, cell by cell.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "BatchOutput.h"
#include "RunDriver.h"
#include "ShownForm.h"
#include "WindowState.h"
#include "run/Entries.h"
#include "ui/Application.h"

class BatchWindowTest : public QObject {
  Q_OBJECT

  ShownForm form_;

 private slots:
  void init() { QVERIFY(form_.OpenInRussian()); }
  void cleanup() { form_.Close(); }

  void sameBoxIntegralAndGridAsTheWindow_data() {
    QTest::addColumn<QStringList>("texts");
    const QStringList e = Example();
    QTest::newRow("found") << e;
    QTest::newRow("not found") << With(With(e, 3, "1e-12"), 4, "5");
    QTest::newRow("Eps of one or more") << With(e, 3, "1");
    QTest::newRow("bad real") << With(e, 6, "0.5");
    QTest::newRow("bad integer") << With(e, 7, "4 ");
    QTest::newRow("values that do not exist") << With(With(With(With(With(e, 5, "1"), 6, "1"), 7, "2"), 8, "-5"), 9, "-5");
    QTest::newRow("overflow in the integral") << With(e, 1, "700");
    QTest::newRow("overflow in the table")
        << With(With(With(With(With(e, 8, "1000"), 9, "1000"), 5, "0,5"), 6, "0,2"), 7, "3");
    QTest::newRow("a fifth parameter value") << With(With(With(e, 8, "1"), 9, "5"), 10, "1");
    QTest::newRow("N above 20") << With(e, 7, "21");
  }
  void sameBoxIntegralAndGridAsTheWindow() {
    QFETCH(QStringList, texts);
    TypeEntries(*form_.get(), texts);
    const Box box = Press(form_->Button2);
    const WindowState shown = WindowState::Of(*form_.get());

    const BatchOutput batch = Batch(texts.join(';').toUtf8() + "\n", rgr::BatchFormat::Jsonl);
    QCOMPARE(batch.code, 0);
    // Only a number written with the other separator has a word on standard error: how to read it.
    const bool point = texts.join(';').contains('.');
    QCOMPARE(batch.err.contains("--decimal-separator=."), point);
    if (!point) QVERIFY(batch.err.isEmpty());
    const QJsonObject result = QJsonDocument::fromJson(batch.out).object();
    QCOMPARE(result["line"].toInt(), 1);
    QCOMPARE(result["entries"].toVariant().toStringList(), texts);
    const QJsonObject batchBox = result["box"].toObject();
    QCOMPARE(box.count, 1);
    QCOMPARE(batchBox["kind"].toString(), box.kind == Box::Error ? QString("error") : QString("message"));
    QCOMPARE(batchBox["caption"].toString(), box.title);
    QCOMPARE(batchBox["text"].toString(), box.text);
    QCOMPARE(result["integral"].toString(), shown.integral);
    const QJsonArray grid = result["grid"].toArray();
    QCOMPARE(grid.size(), 20);
    for (int r = 0; r < 20; ++r)
      for (int c = 0; c < 20; ++c) QCOMPARE(grid[r].toArray()[c].toString(), shown.cells[c * 20 + r]);
  }

  // The reports name the entries as the window does.
  void theEntriesAreLabelledAsInTheWindow() {
    QStringList shown, labels;
    for (QLineEdit* e : Entries(*form_.get())) shown << e->accessibleName();
    for (const rgr::Entry& entry : rgr::Entries) labels << QString::fromStdU16String(std::u16string(entry.label));
    QCOMPARE(labels, shown);
  }

  // Estimates and differences as the shortest JSON numbers that read back to the same
  // doubles, one object a pass made.
  void passesReadBackToTheSameDoubles() {
    const BatchOutput batch = Batch("0;1;0,001;20;0,5;0,5;4;1;2;0,5\n", rgr::BatchFormat::Jsonl);
    const QJsonArray passes = QJsonDocument::fromJson(batch.out).object()["passes"].toArray();
    QCOMPARE(passes.size(), 6);
    QCOMPARE(passes[5].toObject()["estimate"].toDouble(), 0x1.4cb80353e42e4p-2);
    QCOMPARE(passes[5].toObject()["subintervals"].toInt(), 64);
    QVERIFY(batch.out.contains("\"estimate\":0.3249207038834767,"));
  }

  // Without a header a line that does not split is bad; under one, its missing fields
  // would be empty entries.
  void badLinesAreToldAndTheOthersRun() {
    const BatchOutput batch = Batch("# comment\n0;1;0,001\n\n0;1;0,001;20;0,5;0,5;4;1;2;0,5\n", rgr::BatchFormat::Csv);
    QCOMPARE(batch.code, 1);
    QCOMPARE(QString::fromUtf8(batch.err),
             QString("строка 2: нужно 10 полей через «;», а их 3; сохраните таблицу как CSV с разделителем «;»\n"));
    QVERIFY(batch.out.startsWith("4;Интеграл найден за 6 итераций;0,3249207039\r\nX/A;A[1]=1;A[2]=1,5;A[3]=2\r\n"));
    QVERIFY(batch.out.endsWith("X[4]=2;5,51321;4,53962;3,94824\r\n\r\n"));
  }
};

int main(int argc, char* argv[]) {
  rgr::Application application(argc, argv);
  BatchWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "BatchWindowTest.moc"
