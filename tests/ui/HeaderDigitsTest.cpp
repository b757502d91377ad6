// The grid's header cells write the parameter and argument values with 15 significant
// digits, in the window and in the batch program alike. Values like 1, 1,5 or 2 read
// the same at 14 or 16 digits; these have a 15th digit to lose, a 16th to drop, or 15
// integer digits, the most the fixed-point layout takes.
#include <QProcess>
#include <QTest>

#include "RunDriver.h"
#include "ShownForm.h"
#include "ui/Application.h"
#include "ui/grid/StringGrid.h"

class HeaderDigitsTest : public QObject {
  Q_OBJECT

  ShownForm form_;

  static void Rows() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("parameters");  // the header row after "X/A"
    QTest::addColumn<QStringList>("arguments");   // the header column after "X/A"
    QTest::newRow("fifteen significant digits")
        << QStringList{"0", "1", "0,001", "20", "0,123456789012345", "0,5", "2", "1,23456789012345", "2", "0,5"}
        << QStringList{"A[1]=1,23456789012345", "A[2]=1,73456789012345"}
        << QStringList{"X[1]=0,123456789012345", "X[2]=0,623456789012345"};
    QTest::newRow("a sixteenth digit rounded away")
        << QStringList{"0", "1", "0,001", "20", "2,718281828459045", "0,5", "1", "0,1234567890123456", "0,2", "0,5"}
        << QStringList{"A[1]=0,123456789012346"} << QStringList{"X[1]=2,71828182845905"};
    QTest::newRow("fifteen integer digits, still without an exponent")
        << QStringList{"0", "1", "0,001", "20", "99999999999999,9", "1", "1", "123456789012345", "123456789012345", "1"}
        << QStringList{"A[1]=123456789012345"} << QStringList{"X[1]=99999999999999,9"};
  }

  static QString BatchLine(const QStringList& entries) { return entries.join(u';') + u'\n'; }

 private slots:
  void cleanup() { form_.Close(); }

  void inTheWindow_data() { Rows(); }
  void inTheWindow() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, parameters);
    QFETCH(QStringList, arguments);
    QVERIFY(form_.OpenInRussian());
    TypeEntries(*form_.get(), entries);
    const Box box = Press(form_->Button2);
    QCOMPARE(box.text, QString("Интеграл найден за 6 итераций"));
    const rgr::StringGrid& grid = *form_->StringGrid1;
    for (int k = 0; k < parameters.size(); ++k) QCOMPARE(grid.Cell(k + 1, 0), parameters[k]);
    for (int j = 0; j < arguments.size(); ++j) QCOMPARE(grid.Cell(0, j + 1), arguments[j]);
  }

  // The program itself, as `rgr --batch --format csv -` with the variant on its input:
  // the box text and the integral, then the grid's rows.
  void inTheBatch_data() { Rows(); }
  void inTheBatch() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, parameters);
    QFETCH(QStringList, arguments);
    const QString program = qEnvironmentVariable("RGR_PROGRAM");
    if (program.isEmpty()) QSKIP("RGR_PROGRAM names no program: this build has none");
    QProcess batch;
    batch.start(program, {"--batch", "--format", "csv", "-"});
    QVERIFY(batch.waitForStarted());
    batch.write(BatchLine(entries).toUtf8());
    batch.closeWriteChannel();
    QVERIFY(batch.waitForFinished(60000));
    QCOMPARE(batch.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(batch.readAllStandardOutput()).split(QStringLiteral("\r\n"));
    QVERIFY2(lines.size() > arguments.size() + 1, qPrintable(lines.join(u'\n')));
    QVERIFY2(lines[0].startsWith(QStringLiteral("1;Интеграл найден за 6 итераций;")), qPrintable(lines[0]));
    QCOMPARE(lines[1].split(u';').mid(1), parameters);
    for (int j = 0; j < arguments.size(); ++j) QCOMPARE(lines[j + 2].section(u';', 0, 0), arguments[j]);
  }
};

int main(int argc, char* argv[]) {
  rgr::Application application(argc, argv);
  HeaderDigitsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "HeaderDigitsTest.moc"
