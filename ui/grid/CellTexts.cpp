#include "CellTexts.h"

namespace rgr {

CellTexts::CellTexts(int colCount, int rowCount, QObject* parent)
    : QAbstractTableModel(parent), cols_(colCount), rows_(rowCount), texts_(colCount * rowCount) {}

int CellTexts::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int CellTexts::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant CellTexts::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
  return Get(index.column(), index.row());
}

Qt::ItemFlags CellTexts::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return IsFixed(index) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void CellTexts::Set(int col, int row, const QString& text) {
  if (!Contains(col, row)) return;
  QString& cell = texts_[row * cols_ + col];
  if (cell == text) return;
  cell = text;
  const QModelIndex i = index(row, col);
  emit dataChanged(i, i, {Qt::DisplayRole, Qt::AccessibleTextRole});
}

QString CellTexts::Get(int col, int row) const {
  return Contains(col, row) ? texts_[row * cols_ + col] : QString();
}

}  // namespace rgr
