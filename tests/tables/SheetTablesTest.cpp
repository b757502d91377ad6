// A summary's texts that a spreadsheet would take for formulas ("=HYPERLINK(…)", a
// student's answer "-2+3+cmd|…") stay texts: in the CSV after an apostrophe, as the
// spreadsheets themselves read it, and in the workbook as string cells; numbers stay
// numbers, negative ones included.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cmath>
#include <limits>

#include "ToolOutput.h"
#include "tables/CsvTable.h"
#include "tables/XlsxTable.h"

using rgr::SheetCell;

namespace {

// Each beginning a spreadsheet takes for a formula.
const QStringList kFormulaLike{"=HYPERLINK(\"http://x\",\"y\")", "+1+2",   "-2+3+cmd|' /C calc'!A0",
                               "@SUM(A1)",                      "\t=1+2", "\r=1+2"};

// A summary's header, then a row a text that begins as a formula, beside a negative
// number in each of the forms the summary writes.
QList<QList<SheetCell>> Summary() {
  QList<QList<SheetCell>> rows{
      {{"Ответ", std::nullopt}, {"Интеграл", std::nullopt}, {"Разница", std::nullopt}}};
  for (const QString& text : kFormulaLike)
    rows.append({{text, std::nullopt}, {"-3,5", -3.5}, {"-1,5E-5", -1.5e-5}});
  return rows;
}

// Every cell of a workbook's first sheet as openpyxl reads it, [type, value] a cell and
// a list a row, and how many formulas the sheet's XML holds.
const char* const kReadCells = R"py(
import json, sys, zipfile, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
cells = [[[c.data_type, c.value] for c in row] for row in sheet.iter_rows()]
with zipfile.ZipFile(sys.argv[1]) as book:
    xml = book.read("xl/worksheets/sheet1.xml").decode()
print(json.dumps({"cells": cells, "formulas": xml.count("<f>") + xml.count("<f ")}))
)py";

QJsonObject Cells(const QString& book) {
  const QString read = Output("/usr/bin/python3", {"-c", kReadCells, book});
  const QJsonObject cells = QJsonDocument::fromJson(read.toUtf8()).object();
  if (cells.isEmpty()) qWarning("%s", qPrintable(read));
  return cells;
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// The summary as a spreadsheet shows it: each text given with `prefix` as a string cell
// (a carriage return in it as `carriageReturn`), each number as a number.
void ExpectTheSummary(const QJsonObject& read, const QString& prefix, QChar carriageReturn = u'\r') {
  QCOMPARE(read["formulas"].toInt(-1), 0);
  const QJsonArray rows = read["cells"].toArray();
  QCOMPARE(rows.size(), kFormulaLike.size() + 1);
  for (qsizetype r = 0; r < kFormulaLike.size(); ++r) {
    const QJsonArray row = rows[r + 1].toArray();
    QCOMPARE(row.size(), 3);
    const QJsonArray text = row[0].toArray(), number = row[1].toArray(), small = row[2].toArray();
    QCOMPARE(text[0].toString(), QStringLiteral("s"));
    QCOMPARE(text[1].toString(), prefix + QString(kFormulaLike[r]).replace(u'\r', carriageReturn));
    QCOMPARE(number[0].toString(), QStringLiteral("n"));
    QCOMPARE(number[1].toDouble(), -3.5);
    QCOMPARE(small[0].toString(), QStringLiteral("n"));
    QCOMPARE(small[1].toDouble(), -1.5e-5);
  }
}

}  // namespace

class SheetTablesTest : public QObject {
  Q_OBJECT

 private slots:
  void csvField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("equals sign, quoted for its quotes") << "=HYPERLINK(\"http://x\";\"y\")"
                                                        << "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\"";
    QTest::newRow("plus sign") << "+1+2" << "'+1+2";
    QTest::newRow("minus sign") << "-2+3+cmd|' /C calc'!A0" << "'-2+3+cmd|' /C calc'!A0";
    QTest::newRow("at sign") << "@SUM(A1)" << "'@SUM(A1)";
    QTest::newRow("tab") << "\t=1+2" << "'\t=1+2";
    QTest::newRow("carriage return, quoted for it") << "\r=1+2" << "\"'\r=1+2\"";
    QTest::newRow("minus sign alone") << "-" << "'-";
    QTest::newRow("negative number grouped by a blank, which the window does not read") << "-1 000" << "'-1 000";
    QTest::newRow("negative infinity, which the window does not read") << "-INF" << "'-INF";
    QTest::newRow("negative number") << "-3,5" << "-3,5";
    QTest::newRow("negative number with a point") << "-3.5" << "-3.5";
    QTest::newRow("negative number with an exponent") << "-1,5E-5" << "-1,5E-5";
    QTest::newRow("number with a plus sign") << "+5" << "+5";
    QTest::newRow("negative zero") << "-0" << "-0";
    QTest::newRow("number too large for a double") << "-1E400" << "-1E400";
    QTest::newRow("an error's text") << "Invalid floating point operation" << "Invalid floating point operation";
    QTest::newRow("a sign inside") << "a=1" << "a=1";
    QTest::newRow("empty") << "" << "";
  }
  void csvField() {
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(rgr::CsvTable({{text, "x"}}, u';'), field + ";x\r\n");
    QCOMPARE(rgr::CsvFile(QList<QList<SheetCell>>{{{text, std::nullopt}, {"x", std::nullopt}}}, u';'),
             "\xEF\xBB\xBF" + (field + ";x\r\n").toUtf8());
  }

  // A number cell is the number whatever its text: the summary wrote it.
  void csvNumberCellAsItIs() {
    const double infinity = std::numeric_limits<double>::infinity();
    QCOMPARE(rgr::CsvFile(QList<QList<SheetCell>>{{{"-INF", -infinity}, {"-3,5", -3.5}}}, u';'),
             QByteArray("\xEF\xBB\xBF-INF;-3,5\r\n"));
  }

  void workbookHoldsTextsAsStrings() {
    QTemporaryDir dir;
    const QString book = dir.filePath("summary.xlsx");
    rgr::SaveXlsxTable(book, QStringLiteral("Сводка"), Summary(), 1);
    ExpectTheSummary(Cells(book), QString());
  }

  // LibreOffice evaluates a CSV file's formulas when it opens it: the apostrophe keeps
  // each a text.
  void csvOpenedByLibreOffice() {
    const QString office = QStandardPaths::findExecutable("libreoffice");
    if (office.isEmpty()) QSKIP("LibreOffice is not installed: the CSV file is not opened here");
    QTemporaryDir dir, profile;
    Write(dir.filePath("summary.csv"), rgr::CsvFile(Summary(), u';'));
    // ";" between fields, quotes, UTF-8, from the first line, numbers as Russian writes them.
    const QString told = Output(office, {"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(),
                                         "--headless", "--infilter=CSV:59,34,76,1,,1049", "--convert-to", "xlsx",
                                         "--outdir", dir.path(), dir.filePath("summary.csv")});
    const QString book = dir.filePath("summary.xlsx");
    QVERIFY2(QFile::exists(book), qPrintable(told));
    // It reads a line break in a quoted field as a line feed.
    ExpectTheSummary(Cells(book), QStringLiteral("'"), u'\n');
  }
};

QTEST_GUILESS_MAIN(SheetTablesTest)
#include "SheetTablesTest.moc"
