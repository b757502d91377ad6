// The texts of a StringGrid's cells, row 0 and column 0 being the fixed header cells.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVector>

namespace rgr {

class CellTexts : public QAbstractTableModel {
 public:
  CellTexts(int colCount, int rowCount, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Outside the grid: ignored.
  void Set(int col, int row, const QString& text);
  QString Get(int col, int row) const;
  // What a cell is, for its tooltip and a screen reader.
  void SetTip(int col, int row, const QString& tip);
  // One row drawn on a highlight of its own; -1 for none.
  void SetHighlightedRow(int row);
  // Every cell up to the last column and the last row that hold text, row by row.
  QList<QStringList> Texts() const;
  static bool IsFixed(const QModelIndex& index) { return index.row() == 0 || index.column() == 0; }

 private:
  bool Contains(int col, int row) const { return col >= 0 && col < cols_ && row >= 0 && row < rows_; }

  int cols_, rows_;
  QVector<QString> texts_, tips_;  // row-major
  int highlighted_ = -1;
};

}  // namespace rgr
