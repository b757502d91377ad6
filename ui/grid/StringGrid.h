// A grid of text cells whose row 0 and column 0 are fixed header cells: real cells of
// the grid (not Qt's header sections) that stay in place while the rest scrolls.
// Four views share one model: the corner, the header row, the header column and the
// scrolling body; the body's scroll bars drive the other two. Cells can be selected,
// ranges too, but not edited; texts sit 2 pixels in from the left and top and are cut
// at the cell border, and a cut text shows whole in the cell's tooltip.
#pragma once

#include <QFrame>
#include <QList>
#include <QModelIndexList>
#include <QString>
#include <QStringList>

class QAbstractItemModel;
class QTableView;
class QScrollBar;

namespace rgr {

class CellTexts;

class StringGrid : public QFrame {
 public:
  StringGrid(int colCount, int rowCount, QWidget* parent = nullptr, int colWidth = 70);

  int ColCount() const;
  int RowCount() const;
  // Cells are addressed (column, row). An index one past the last (or any other index
  // outside the grid) is accepted and shows nothing, so callers may write up to
  // ColCount() and RowCount() inclusive.
  void SetCell(int col, int row, const QString& text);
  QString Cell(int col, int row) const;
  // A cell's tooltip, also what a screen reader says of it; a cut text shows above it.
  void SetCellTip(int col, int row, const QString& tip);
  // One row of cells on a highlight; -1 for none.
  void SetHighlightedRow(int row);
  void SetColumnWidth(int col, int width);

  // The selected cells as they show, tab between columns and a line per row, the way a
  // spreadsheet pastes a table. Ctrl+C and the context menu's "Копировать" put it on the
  // clipboard.
  QString SelectedText() const;

  // Every cell up to the last column and the last row that hold text, row by row.
  QList<QStringList> Texts() const;
  // The context menu's "Сохранить как…": Texts() as CSV in UTF-8, into a file the user
  // picks, with ";" between fields where the decimal separator is ",".
  void SaveAs();
  // The file name the save dialog proposes ("Таблица.csv" unless told).
  void SetSuggestedFileName(const QString& name) { saveName_ = name; }

  // The scrolling part, for keyboard focus, selection and scrolling: the cells under
  // the fixed row and column, its row 0 and column 0 being the grid's row 1 and column 1.
  QTableView* Body() const { return body_; }

 private:
  QTableView* AddView(int row, int col, QAbstractItemModel* model);
  // The body's indexes as the grid's (column, row).
  QModelIndexList BodyToGrid(const QModelIndexList& indexes) const;
  QList<QTableView*> Views() const;

  int colWidth_;
  QString saveName_ = QStringLiteral("Таблица.csv");
  CellTexts* texts_;
  QTableView* body_ = nullptr;
};

}  // namespace rgr
