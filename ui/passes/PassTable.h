// The table of the passes: a row a pass made, no more; the columns' names in a real
// header, which a screen reader reads with each cell, broken over two lines to keep the
// numbers' columns narrow; columns the student may hide from the header's context menu
// (the choice kept between sessions), the pass's own always shown. Copies as a table with
// its header row and pass numbers, and saves as CSV as the grid does.
#pragma once

#include <QList>
#include <QStringList>
#include <QTableView>

class QStandardItemModel;

namespace rgr {

class PassTable : public QTableView {
 public:
  explicit PassTable(QWidget* parent = nullptr);

  int ColCount() const;
  // Row 0 is the header, row k pass k's row; empty outside the table.
  QString Cell(int col, int row) const;
  // The rows of a run (PassRows); `fromTop` for a new run, which starts at its first pass,
  // while a running run's new passes leave the view where it is. `highlighted` is the
  // row of the pass that met Eps, or 0.
  void ShowRows(const QList<QStringList>& rows, int highlighted, bool fromTop);

  // A student's choice, kept between sessions.
  void SetColumnShown(int col, bool shown);
  // Until the student has chosen, the subintervals and the step are shown where the
  // table is that wide with them, and left out where not.
  void FitOptionalColumns(int width);
  // The width the shown columns take, with the frame and the vertical scroll bar.
  int ShownWidth() const;

  // The selected rows' shown columns from the selection's first to its last, with the
  // header row and the pass numbers, tab between columns: Ctrl+C and "Копировать".
  QString SelectedText() const;
  // The header row and every row, all columns: "Сохранить как…" writes these.
  QList<QStringList> Texts() const;
  void SaveAs();

 private:
  void OfferColumns(const QPoint& at);

  QStandardItemModel* model_;
};

}  // namespace rgr
