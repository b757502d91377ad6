// The grid layer: cell addressing with the silent index 20, fixed header cells, range
// selection without editing, headers that follow the body's scrolling, copying and
// saving as CSV.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <cstdlib>

#include "ChosenSavePath.h"
#include "platform/DecimalSeparator.h"
#include "tables/CsvTable.h"
#include "ui/grid/StringGrid.h"

using rgr::StringGrid;

// Reads CSV text back as RFC 4180 defines it, independently of the writer.
QList<QStringList> ReadCsv(const QString& csv, QChar separator) {
  // Walks the text once, with `quoted` telling whether separators and line breaks are data. A row
  // is added only when CR LF ends it, so text missing the final line end loses its last row and
  // the comparison with the expected table fails.
  QList<QStringList> rows;
  QStringList row;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < csv.size(); ++i) {
    const QChar c = csv[i];
    if (quoted) {
      // Inside quotes a doubled quote stands for one: "a""b" reads as a"b. This test must come
      // before the closing one, which would otherwise take the first of the pair as the end.
      if (c == u'"' && i + 1 < csv.size() && csv[i + 1] == u'"') {
        field += c;
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == u'"') {
      // The opening quote is not part of the field.
      quoted = true;
    } else if (c == separator) {
      row << field;
      field.clear();
    } else if (c == u'\r' && i + 1 < csv.size() && csv[i + 1] == u'\n') {
      // Ends the field and the row together, then skips the LF. A CR or LF on its own falls
      // through and stays in the field.
      row << field;
      rows << row;
      row.clear();
      field.clear();
      ++i;
    } else {
      field += c;
    }
  }
  return rows;
}

void UseLocale(const char* name) {
  // The environment belongs to the process, so the choice outlasts the calling test. The separator
  // has to be read again after the change for it to take effect.
  setenv("LC_ALL", name, 1);
  rgr::ReadDecimalSeparator();
}

// Each slot makes its own 20 by 20 grid. Two coordinate systems meet here: the grid's Cell and
// SetCell take column, then row, and count the fixed cells, while the body's model takes row, then
// column, and starts one further in, so grid cell (3, 5) is model index (4, 2). The CSV rules are
// tested on their own functions first and then through a saved file read back with ReadCsv.
// Clipboard, locale, tooltip and working folder are shared by the process.
class StringGridTest : public QObject {
  Q_OBJECT

 private slots:
  void cellsAndTheSilentIndexBeyond() {
    StringGrid grid(20, 20);
    grid.SetCell(0, 0, "X/A");
    grid.SetCell(19, 19, "last");
    // Valid indexes run from 0 to 19. The four writes that follow are dropped without an error,
    // and reading at index 20 gives an empty text.
    grid.SetCell(20, 3, "beyond");
    grid.SetCell(3, 20, "beyond");
    grid.SetCell(20, 20, "beyond");
    grid.SetCell(-1, 0, "before");
    QCOMPARE(grid.Cell(0, 0), QString("X/A"));
    QCOMPARE(grid.Cell(19, 19), QString("last"));
    QVERIFY(grid.Cell(20, 3).isEmpty());
    QVERIFY(grid.Cell(3, 20).isEmpty());
    // Counting over the whole grid also catches an outside write that landed in some other cell;
    // only the two corner texts may be there.
    int written = 0;
    for (int c = 0; c < 20; ++c)
      for (int r = 0; r < 20; ++r) written += !grid.Cell(c, r).isEmpty();
    QCOMPARE(written, 2);
  }

  // The fixed cells are real cells of the grid, and the scrolling part's headers: its
  // row 0 is the grid's row 1.
  void headerCellsAreRealCellsAndTheBodysHeaders() {
    StringGrid grid(20, 20);
    grid.SetCell(0, 5, "X[5]=1");
    grid.SetCell(3, 0, "A[3]=2");
    grid.SetCell(3, 5, "0,5");
    QCOMPARE(grid.Cell(0, 5), QString("X[5]=1"));
    const QAbstractItemModel* model = grid.Body()->model();
    QCOMPARE(model->rowCount(), 19);
    QCOMPARE(model->columnCount(), 19);
    // Row 4 and column 2 of the body are row 5 and column 3 of the grid, because the fixed row and
    // column are left out of the model.
    QCOMPARE(model->data(model->index(4, 2)).toString(), QString("0,5"));
    QCOMPARE(model->headerData(4, Qt::Vertical).toString(), QString("X[5]=1"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QString("A[3]=2"));
    // Attached after the first texts are set, so it counts only the change below: one header text
    // changed, one signal.
    QSignalSpy headers(model, &QAbstractItemModel::headerDataChanged);
    grid.SetCell(3, 0, "A[3]=2,5");
    QCOMPARE(headers.size(), 1);
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QString("A[3]=2,5"));
    // The first and last cells of the body stand for the rest: selectable, but never editable.
    for (const QModelIndex& cell : {model->index(0, 0), model->index(18, 18)}) {
      QVERIFY(model->flags(cell) & Qt::ItemIsSelectable);
      QVERIFY(!(model->flags(cell) & Qt::ItemIsEditable));
    }
  }

  void rangesCanBeSelectedButNothingEdited() {
    StringGrid grid(20, 20);
    grid.resize(353, 153);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTableView* body = grid.Body();
    QCOMPARE(body->selectionMode(), QAbstractItemView::ContiguousSelection);
    const QAbstractItemModel* model = body->model();
    // Model rows 1 to 3 by columns 1 to 2, hence the six selected indexes below.
    body->selectionModel()->select(QItemSelection(model->index(1, 1), model->index(3, 2)),
                                   QItemSelectionModel::ClearAndSelect);
    QCOMPARE(body->selectionModel()->selectedIndexes().size(), 6);
    const QRect cell = body->visualRect(model->index(2, 2));
    // A double click is a usual way to start editing in an item view; an editor opened by it would
    // be found as a line edit under the body.
    QTest::mouseDClick(body->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(body->findChildren<QLineEdit*>().isEmpty());
  }

  void copyPutsTheSelectionOnTheClipboardAsATable() {
    StringGrid grid(20, 20);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.SetCell(1, 2, "-0,349038");
    grid.SetCell(2, 2, "Err");
    grid.SetCell(1, 3, "0,951056");
    QTableView* body = grid.Body();
    const QAbstractItemModel* model = body->model();
    // Model rows 0 to 1 are not used here: index(1, 0) to index(2, 1) is grid rows 2 and 3,
    // columns 1 and 2. Grid cell (2, 3) was never set, so the second line ends in a tab with
    // nothing after it, and the last line has no line end.
    body->selectionModel()->select(QItemSelection(model->index(1, 0), model->index(2, 1)),
                                   QItemSelectionModel::ClearAndSelect);
    const QString table = "-0,349038\tErr\n0,951056\t";
    QCOMPARE(grid.SelectedText(), table);

    QGuiApplication::clipboard()->clear();
    // The key goes to the body, whose copy shortcut depends on where the focus is.
    body->setFocus();
    QTest::keyClick(body, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), table);

    // Under this policy Qt builds the context menu from the widget's own actions, so checking
    // actions() checks the menu.
    QCOMPARE(body->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(body->actions().size(), 2);
    QAction* copy = body->actions().front();
    QCOMPARE(copy->text(), QString("Копировать"));
    QCOMPARE(body->actions().back()->text(), QString("Сохранить как…"));
    // A different selection from the one copied by key, so the clipboard can only match if the
    // action itself copied.
    body->selectionModel()->select(model->index(2, 0), QItemSelectionModel::ClearAndSelect);
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("0,951056"));
  }

  void csvFields_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "0,951056" << "\"0,951056\"";
    QTest::newRow("empty") << "" << "";
    // The field is wrapped in quotes and the quote inside it is doubled.
    QTest::newRow("quote") << "a\"b" << "\"a\"\"b\"";
    QTest::newRow("line break") << "a\nb" << "\"a\nb\"";
    QTest::newRow("carriage return") << "a\rb" << "\"a\rb\"";
    // A semicolon is ordinary text while the comma separates fields, so it brings no quotes.
    QTest::newRow("other separator") << "a;b" << "a;b";
    QTest::newRow("cyrillic") << "иначе" << "иначе";
  }
  // With "," as the field separator: a field is quoted only where it must be.
  void csvFields() {
    QFETCH(QString, text);
    QFETCH(QString, field);
    // The second cell, "x", makes the field's end visible: for the empty text the whole line is
    // ",x" and CR LF.
    QCOMPARE(rgr::CsvTable({{text, "x"}}, u','), field + ",x\r\n");
  }

  void csvFieldSeparatorFollowsTheDecimalOne() {
    // Only a decimal comma moves the field separator to a semicolon, as otherwise each decimal
    // number would need quotes. The last case shows that any other decimal sign, not just the
    // point, keeps the comma.
    QCOMPARE(rgr::CsvFieldSeparator(u','), QChar(u';'));
    QCOMPARE(rgr::CsvFieldSeparator(u'.'), QChar(u','));
    QCOMPARE(rgr::CsvFieldSeparator(u'\u066B'), QChar(u','));
  }

  void textsReachTheLastColumnAndRowThatHoldText() {
    StringGrid grid(20, 20);
    QVERIFY(grid.Texts().isEmpty());
    grid.SetCell(0, 0, "X/A");
    grid.SetCell(2, 1, "Err");
    grid.SetCell(1, 3, "5");
    grid.SetCell(20, 20, "beyond");
    // The furthest column with text is 2 and the furthest row is 3, so the result is four rows of
    // three. The empty row between them is kept, and the dropped write at (20, 20) does not
    // stretch it.
    const QList<QStringList> expected{{"X/A", "", ""}, {"", "", "Err"}, {"", "", ""}, {"", "5", ""}};
    QCOMPARE(grid.Texts(), expected);
    grid.SetCell(19, 19, "corner");
    QCOMPARE(grid.Texts().size(), 20);
    QCOMPARE(grid.Texts().back().size(), 20);
  }

  void saveAs_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("x1");
    QTest::addColumn<QString>("value");
    // The decimal sign in the texts matches the locale, so under a comma locale numbers go
    // unquoted between semicolons, and under "C" between commas.
    QTest::newRow("comma decimal") << QByteArray("ru_RU.UTF-8") << QChar(u';') << "X[1]=0,5" << "-0,349038";
    QTest::newRow("point decimal") << QByteArray("C") << QChar(u',') << "X[1]=0.5" << "-0.349038";
  }
  // The table as the cells show it, "Err" and empty cells included, read back field by
  // field; the separator follows the locale.
  void saveAs() {
    QFETCH(QByteArray, locale);
    QFETCH(QChar, separator);
    QFETCH(QString, x1);
    QFETCH(QString, value);
    UseLocale(locale.constData());
    StringGrid grid(20, 20);
    // The last header holds a comma, a semicolon and quotes, so it needs quoting under either
    // separator. The table is listed row by row, while SetCell takes the column first.
    const QList<QStringList> shown{{"X/A", "A[1]=1", "A[2]=1,5;\"2\""},
                                   {x1, value, "Err"},
                                   {"X[2]=1", "", "2"}};
    for (int r = 0; r < shown.size(); ++r)
      for (int c = 0; c < shown[r].size(); ++c) grid.SetCell(c, r, shown[r][c]);

    QTemporaryDir folder;
    // The name is given without an extension; the file opened below shows that ".csv" was added.
    ChosenSavePath chosen(folder.filePath("Таблица"));
    grid.SaveAs();
    QCOMPARE(chosen.offered, QStringList{"CSV (*.csv)"});
    QFile file(folder.filePath("Таблица.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY2(bytes.startsWith("\xEF\xBB\xBF"), "no byte order mark: a spreadsheet would read it as its own code page");
    // The three bytes of the mark are cut off, or they would end up in the first field.
    const QString csv = QString::fromUtf8(bytes.mid(3));
    QCOMPARE(ReadCsv(csv, separator), shown);
    // Reading back accepts needless quotes; this looks at the raw text, where the first two fields
    // must stand unquoted.
    QVERIFY(csv.startsWith("X/A" + QString(separator) + "A[1]=1"));
    // Leaves the process with the comma locale, whichever one this row used.
    UseLocale("ru_RU.UTF-8");
  }

  void aCutTextShowsWholeInATooltip_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tip");
    QTest::newRow("value cut at the border") << 1 << 1 << "-0,349038" << true;
    QTest::newRow("value that fits") << 1 << 2 << "2,199" << false;
    QTest::newRow("header cut at the border") << 2 << 0 << "A[2]=1,25" << true;
    QTest::newRow("empty cell") << 2 << 2 << "" << false;
  }
  void aCutTextShowsWholeInATooltip() {
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(bool, tip);
    StringGrid grid(20, 20);
    QFont font = grid.font();
    font.setPixelSize(16);  // as in the window
    grid.setFont(font);
    grid.resize(353, 153);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.SetCell(col, row, text);
    QTableView* view = nullptr;
    QModelIndex cell;
    // The fixed parts are table views of their own, so the cell has to be looked for in each. For
    // header (2, 0) the body's row would be -1, an invalid index, and the view that has the cell
    // unhidden is taken instead.
    for (QTableView* v : grid.findChildren<QTableView*>()) {
      const int shift = v == grid.Body() ? 1 : 0;  // the body has no fixed row and column
      const QModelIndex i = v->model()->index(row - shift, col - shift);
      if (i.isValid() && !v->isRowHidden(i.row()) && !v->isColumnHidden(i.column())) view = v, cell = i;
    }
    QVERIFY(view);
    const QPoint at = view->visualRect(cell).center();
    // Sent straight to the viewport in place of a hover, so the test does not depend on the
    // tooltip delay or the real pointer.
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &help);
    // Text that fits, or an empty cell, must give no tooltip at all.
    QCOMPARE(QToolTip::text(), tip ? text : QString());
    // The tooltip is one for the whole application, so it is dismissed before the next data row.
    QToolTip::hideText();
  }

  void cancellingTheDialogWritesNothing() {
    StringGrid grid(20, 20);
    grid.SetCell(0, 0, "X/A");
    // An empty answer taken as a name would be written beside the program, into the
    // working folder: make that a folder to look into.
    QTemporaryDir folder;
    const QString working = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    ChosenSavePath cancelled{QString()};
    grid.SaveAs();
    // Restored before the checks: a failed check returns at once, and the process would stay in a
    // folder that is about to be deleted.
    QVERIFY(QDir::setCurrent(working));
    QCOMPARE(cancelled.asked, 1);
    // Hidden entries are included, since a file named by its extension alone would begin with a
    // dot.
    QVERIFY(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  }

  void headersFollowTheBodyWhenItScrolls() {
    StringGrid grid(20, 20);
    grid.resize(353, 153);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTableView* body = grid.Body();
    QTableView *headerRow = nullptr, *headerColumn = nullptr;
    for (QTableView* view : grid.findChildren<QTableView*>()) {
      if (view == body) continue;
      // The views are told apart by what they hide: the header row shows row 0 but not column 0,
      // the header column the reverse. A view showing both, or neither, is passed over.
      if (!view->isRowHidden(0) && view->isColumnHidden(0)) headerRow = view;
      if (view->isRowHidden(0) && !view->isColumnHidden(0)) headerColumn = view;
    }
    QVERIFY(headerRow && headerColumn);
    // The body's column c and row r are the grid's c + 1 and r + 1: the header cells
    // over and beside its first visible cell are of the same column and row, wherever
    // it is scrolled, the far end included.
    const auto aligned = [&] {
      // The point just inside the corner gives the first visible cell of each view, so the check
      // holds for any scroll position.
      const QModelIndex first = body->indexAt(QPoint(1, 1));
      return headerRow->indexAt(QPoint(1, 1)).column() == first.column() + 1 &&
             headerColumn->indexAt(QPoint(1, 1)).row() == first.row() + 1;
    };
    for (const QPoint scrolled : {QPoint(4, 6), QPoint(body->horizontalScrollBar()->maximum(),
                                                        body->verticalScrollBar()->maximum())}) {
      body->horizontalScrollBar()->setValue(scrolled.x());
      body->verticalScrollBar()->setValue(scrolled.y());
      // Without a real scroll in both directions the headers would line up anyway, and the check
      // after it would prove nothing.
      QVERIFY(body->horizontalScrollBar()->value() > 0 && body->verticalScrollBar()->value() > 0);
      QVERIFY2(aligned(), qPrintable(QString("scrolled to %1, %2").arg(scrolled.x()).arg(scrolled.y())));
    }
  }
};

QTEST_MAIN(StringGridTest)
#include "StringGridTest.moc"
