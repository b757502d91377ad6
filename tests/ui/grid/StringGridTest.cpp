// The grid layer: cell addressing with the silent index 20, fixed header cells, range
// selection without editing, and headers that follow the body's scrolling.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "grid/StringGrid.h"

using rgr::StringGrid;

class StringGridTest : public QObject {
  Q_OBJECT

 private slots:
  void cellsAndTheSilentIndexBeyond() {
    StringGrid grid(20, 20);
    grid.SetCell(0, 0, "X/A");
    grid.SetCell(19, 19, "last");
    grid.SetCell(20, 3, "beyond");
    grid.SetCell(3, 20, "beyond");
    grid.SetCell(20, 20, "beyond");
    grid.SetCell(-1, 0, "before");
    QCOMPARE(grid.Cell(0, 0), QString("X/A"));
    QCOMPARE(grid.Cell(19, 19), QString("last"));
    QVERIFY(grid.Cell(20, 3).isEmpty());
    QVERIFY(grid.Cell(3, 20).isEmpty());
    int written = 0;
    for (int c = 0; c < 20; ++c)
      for (int r = 0; r < 20; ++r) written += !grid.Cell(c, r).isEmpty();
    QCOMPARE(written, 2);
  }

  void headerCellsAreRealCellsAndNotSelectable() {
    StringGrid grid(20, 20);
    grid.SetCell(0, 5, "X[5]=1");
    const QAbstractItemModel* model = grid.Body()->model();
    QCOMPARE(model->data(model->index(5, 0)).toString(), QString("X[5]=1"));
    QVERIFY(!(model->flags(model->index(0, 3)) & Qt::ItemIsSelectable));
    QVERIFY(!(model->flags(model->index(3, 0)) & Qt::ItemIsSelectable));
    QVERIFY(model->flags(model->index(3, 3)) & Qt::ItemIsSelectable);
    QVERIFY(!(model->flags(model->index(3, 3)) & Qt::ItemIsEditable));
  }

  void rangesCanBeSelectedButNothingEdited() {
    StringGrid grid(20, 20);
    grid.resize(353, 153);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTableView* body = grid.Body();
    QCOMPARE(body->selectionMode(), QAbstractItemView::ContiguousSelection);
    const QAbstractItemModel* model = body->model();
    body->selectionModel()->select(QItemSelection(model->index(1, 1), model->index(3, 2)),
                                   QItemSelectionModel::ClearAndSelect);
    QCOMPARE(body->selectionModel()->selectedIndexes().size(), 6);
    const QRect cell = body->visualRect(model->index(2, 2));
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
    body->selectionModel()->select(QItemSelection(model->index(2, 1), model->index(3, 2)),
                                   QItemSelectionModel::ClearAndSelect);
    const QString table = "-0,349038\tErr\n0,951056\t";
    QCOMPARE(grid.SelectedText(), table);

    QGuiApplication::clipboard()->clear();
    body->setFocus();
    QTest::keyClick(body, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), table);

    QCOMPARE(body->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(body->actions().size(), 1);
    QAction* copy = body->actions().front();
    QCOMPARE(copy->text(), QString("Копировать"));
    body->selectionModel()->select(model->index(3, 1), QItemSelectionModel::ClearAndSelect);
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("0,951056"));
  }

  void headersFollowTheBodyWhenItScrolls() {
    StringGrid grid(20, 20);
    grid.resize(353, 153);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTableView* body = grid.Body();
    body->horizontalScrollBar()->setValue(4);
    body->verticalScrollBar()->setValue(6);
    int followed = 0;
    for (QTableView* view : grid.findChildren<QTableView*>()) {
      if (view == body) continue;
      const int h = view->horizontalScrollBar()->value(), v = view->verticalScrollBar()->value();
      followed += h == 4 || v == 6;
    }
    QCOMPARE(followed, 2);  // the header row and the header column; the corner stays
  }
};

QTEST_MAIN(StringGridTest)
#include "StringGridTest.moc"
