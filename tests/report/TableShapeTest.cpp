// How a report's table is fitted to the page: measured in the report's face, set
// smaller, its headers wrapped between words, and split into parts only in that order,
// and never so narrow that a number or a word would break.
#include <QApplication>
#include <QTest>

#include "report/content/ReportContent.h"
#include "report/content/TableShape.h"

using rgr::ReportTable;
using rgr::TableShape;

// QTest carries each row's data in QVariants, so addColumn and QFETCH need the type declared here.
Q_DECLARE_METATYPE(ReportTable)

namespace {

const QString kEstimate = "0,324589489674556";

// The first cell of each row is its label, X[1]=0,5 and so on, and the same cell fills the rest.
// Every row is thus as long as a non-empty header, which lets shape() index both by one column
// number.
ReportTable Table(QStringList header, const QString& cell, int rows = 3) {
  ReportTable t{1, "t", header, {}};
  for (int r = 0; r < rows; ++r) {
    QStringList row{QString("X[%1]=0,5").arg(r + 1)};
    for (int c = 1; c < header.size(); ++c) row << cell;
    t.rows << row;
  }
  return t;
}

// The count includes the label column: Headers(6) gives X/A and then A[1]=1,5 to A[5]=1,5.
QStringList Headers(int count) {
  QStringList headers{"X/A"};
  for (int c = 1; c < count; ++c) headers << QString("A[%1]=1,5").arg(c);
  return headers;
}

}  // namespace

class TableShapeTest : public QObject {
  Q_OBJECT

 private slots:
  void shape_data() {
    QTest::addColumn<ReportTable>("table");
    QTest::addColumn<bool>("fullSize");
    QTest::addColumn<bool>("wrapsHeaders");
    QTest::addColumn<bool>("split");
    QTest::newRow("two short columns at the text's size")
        << ReportTable{1, "t", {"Величина", "Значение"}, {{"Погрешность Eps", "0,001"}, {"C", "0"}}} << true << false << false;
    QTest::newRow("five estimates in a smaller face") << Table(Headers(6), kEstimate) << false << false << false;
    // The cells are short and only the header is too long for a line, so it is expected to wrap
    // with the face still at full size.
    QTest::newRow("a long header wraps between its words")
        << Table({"X/A",
                  "Очень длинный заголовок столбца, который не уместится в одну строку страницы даже самым мелким "
                  "шрифтом, каким в отчёте набирают таблицы",
                  "B"},
                 "1,5")
        << true << true << false;
    // Twelve estimates of 17 characters come to 204 in a row, and a number may not break, so only
    // a split is left.
    QTest::newRow("twelve estimates in parts") << Table(Headers(13), kEstimate) << false << false << true;
  }
  void shape() {
    QFETCH(ReportTable, table);
    QFETCH(bool, fullSize);
    QFETCH(bool, wrapsHeaders);
    QFETCH(bool, split);
    const double width = rgr::page::kBodyWidth;
    const TableShape shape = rgr::ShapeOf(table, width);
    // 12 points is the full size; a smaller face may go down to 9 and no further.
    QCOMPARE(shape.points == 12, fullSize);
    QVERIFY(shape.points >= 9);
    QCOMPARE(shape.parts.size() > 1, split);

    QList<int> seen;
    bool wrapped = false;
    for (const rgr::TablePart& part : shape.parts) {
      QCOMPARE(part.columns.value(0), 0);  // each part names its rows
      QCOMPARE(part.widths.size(), part.columns.size());
      double sum = 0;
      for (qsizetype i = 0; i < part.columns.size(); ++i) {
        const int c = part.columns[i];
        // Column 0 comes back in every part, so it is kept out of the tally of columns shown once.
        if (c > 0) seen << c;
        // The padding is taken off both sides, leaving the width the text itself has.
        const double room = part.widths[i] - 2 * rgr::page::kCellPadding;
        sum += part.widths[i];
        // Nothing that must stand whole is wider than its column.
        for (const QStringList& row : table.rows) QVERIFY2(rgr::TextWidth(row[c], shape.points) <= room, qPrintable(row[c]));
        for (const QString& word : table.header[c].split(' '))
          QVERIFY2(rgr::TextWidth(word, shape.points) <= room, qPrintable(word));
        // Each word fits by the check above, so a header wider than the room as a whole must take
        // more than one line.
        wrapped = wrapped || rgr::TextWidth(table.header[c], shape.points) > room;
      }
      QVERIFY2(sum <= width + 0.01, qPrintable(QString::number(sum)));
      QVERIFY2(sum >= width - 0.01, "stretched to the text's width");
    }
    QCOMPARE(wrapped, wrapsHeaders);
    // Every other column once, in order.
    QCOMPARE(seen.size(), table.header.size() - 1);
    // With the size checked first, 1, 2, 3 and on across the parts rules out a column dropped,
    // doubled or moved.
    for (qsizetype i = 0; i < seen.size(); ++i) QCOMPARE(seen[i], int(i) + 1);
  }
};

QTEST_MAIN(TableShapeTest)

#include "TableShapeTest.moc"
