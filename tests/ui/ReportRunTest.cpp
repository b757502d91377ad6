// The report drawn from a run's record alone, read back with pdftotext, where a reading
// of one value could pass for another: the run's date on a day above twelve, which
// tells the day from the month, and a table of N = 20 arguments, whose last row lies
// past the window's twenty.
#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>
#include <chrono>

#include "report/record/RecordTexts.h"
#include "report/Report.h"
#include "run/RunCommand.h"
#include "ui/Application.h"

class ReportRunTest : public QObject {
  Q_OBJECT

  // The entries with "," as the separator.
  static rgr::RunRecord Run(const rgr::EntryTexts& texts) {
    rgr::RunSetup setup;
    setup.caption = u"rgr";
    setup.separator = u',';
    return rgr::RunCommand(texts, setup);
  }
  static QString PdfText(const rgr::RunRecord& run) {
    QTemporaryFile pdf;
    if (!pdf.open()) return "(no temporary file)";
    pdf.write(rgr::ReportPdf({rgr::TitleBlock{}, run}));
    pdf.close();
    QProcess reader;
    reader.start("pdftotext", {"-layout", pdf.fileName(), "-"});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0) return "(pdftotext failed)";
    return QString::fromUtf8(reader.readAllStandardOutput());
  }

 private slots:
  void theRunsDateAndTime() {
    rgr::RunRecord run = Run({u"0", u"1", u"0,001", u"20", u"0,5", u"0,5", u"4", u"1", u"2", u"0,5"});
    const QDateTime when(QDate(2026, 1, 31), QTime(13, 45, 7));
    run.when = std::chrono::system_clock::time_point(std::chrono::milliseconds(when.toMSecsSinceEpoch()));
    const QString text = PdfText(run);
    QVERIFY2(text.contains("Расчёт выполнен 31.01.2026 в 13:45 программой rgr"), qPrintable(text.left(2000)));
  }

  // A table the run made empty says why, and a plot with no point is not drawn.
  void anEmptyTableSaysWhy_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("plot");
    QTest::newRow("N = 0") << QStringList{"0", "1", "0,001", "20", "0,5", "0,5", "0", "1", "2", "0,5"}
                           << "Таблица значений функции пуста: число значений аргумента N = 0."
                           << "Ни на одной кривой запуска нет точки с конечными x и y: графика нет.";
    QTest::newRow("Ak below An") << QStringList{"0", "1", "0,001", "20", "0,5", "0,5", "4", "2", "1", "0,5"}
                                 << "Таблица значений функции пуста: конечное значение параметра Ak = 1 меньше "
                                    "начального An = 2."
                                 << "Запуск не построил ни одной кривой.";
  }
  void anEmptyTableSaysWhy() {
    QFETCH(QStringList, entries);
    QFETCH(QString, reason);
    QFETCH(QString, plot);
    rgr::EntryTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = entries[int(i)].toStdU16String();
    const QString text = PdfText(Run(texts)).simplified();
    QVERIFY2(text.contains(reason), qPrintable(text));
    QVERIFY2(text.contains(plot), qPrintable(text));
    QVERIFY(!text.contains("Таблица 3"));
    QVERIFY(!text.contains("Рисунок 2"));
  }

  // Every column of the passes' table has its key, and where round-off takes over, the
  // report says from which pass.
  void thePassesColumnsAndTheRoundOff() {
    const QString text = PdfText(Run({u"0", u"1", u"0", u"26", u"0,5", u"0,5", u"4", u"1", u"2", u"0,5"})).simplified();
    QVERIFY2(text.contains("Столбцы таблицы 2:"), qPrintable(text));
    for (const QString& header : rgr::PassHeaders()) QVERIFY2(text.contains("«" + header + "» — "), qPrintable(header));
    QVERIFY2(text.contains(QRegularExpression("С прохода \\d+ верх берут погрешности округления")), qPrintable(text));
    QVERIFY(!text.contains("таблица окна"));
  }

  // N = 20 writes a row X[20] past the window's grid: the report shows every row the
  // run computed, and says how many of them the window's grid shows.
  void theRowsTheRunComputed() {
    const QString text = PdfText(Run({u"0", u"1", u"0,001", u"20", u"0", u"0,1", u"20", u"1", u"2", u"0,5"}));
    QVERIFY2(text.contains("X[19]=1,8") && text.contains("X[20]=1,9"), qPrintable(text));
    QVERIFY2(text.simplified().contains("сетка окна показывает из них 19: до X[19]."), qPrintable(text));
  }
};

int main(int argc, char* argv[]) {
  rgr::Application application(argc, argv);
  ReportRunTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ReportRunTest.moc"
