/*
 * Holds the cell texts and tips of a fixed-size table in flat arrays and serves them to Qt views
 * by role. A setter changes the array and then emits dataChanged with the roles concerned, which
 * is how an attached view learns what to repaint. The class's own methods take the column first,
 * Qt's index takes the row first.
 */
#include "CellTexts.h"

#include <QColor>
#include <algorithm>

#include "run/TrimmedGrid.h"

namespace rgr {

CellTexts::CellTexts(int colCount, int rowCount, QObject* parent)
    : QAbstractTableModel(parent),
      cols_(colCount),
      rows_(rowCount),
      texts_(colCount * rowCount),
      tips_(colCount * rowCount) {}

// A table has no child rows, so a valid parent gets 0.
int CellTexts::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int CellTexts::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant CellTexts::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return Get(index.column(), index.row());
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
      // Row-major: with 5 columns, row 2 and column 3 lie at 2 * 5 + 3 = 13.
      const QString& tip = tips_[index.row() * cols_ + index.column()];
      return tip.isEmpty() ? QVariant() : tip;
    }
    case Qt::BackgroundRole:
      return index.row() == highlighted_ ? QVariant(QColor(200, 240, 200)) : QVariant();
    default:
      return {};
  }
}

Qt::ItemFlags CellTexts::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Header cells stay enabled, so they are not greyed out, but cannot be selected.
  return IsFixed(index) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void CellTexts::Set(int col, int row, const QString& text) {
  if (!Contains(col, row)) return;
  QString& cell = texts_[row * cols_ + col];
  // Writing the same text again sends no signal and so costs no repaint.
  if (cell == text) return;
  cell = text;
  const QModelIndex i = index(row, col);
  emit dataChanged(i, i, {Qt::DisplayRole, Qt::AccessibleTextRole});
}

void CellTexts::SetTip(int col, int row, const QString& tip) {
  if (!Contains(col, row)) return;
  tips_[row * cols_ + col] = tip;
  const QModelIndex i = index(row, col);
  emit dataChanged(i, i, {Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}

void CellTexts::SetHighlightedRow(int row) {
  if (row == highlighted_) return;
  const int before = highlighted_;
  highlighted_ = row;
  // The old row must lose its colour and the new one gain it; the bounds test drops -1 and rows
  // outside the table.
  for (int r : {before, row})
    if (r >= 0 && r < rows_) emit dataChanged(index(r, 0), index(r, cols_ - 1), {Qt::BackgroundRole});
}

QString CellTexts::Get(int col, int row) const {
  return Contains(col, row) ? texts_[row * cols_ + col] : QString();
}

QList<QStringList> CellTexts::Texts() const {
  QList<QStringList> texts;
  for (int r = 0; r < rows_; ++r) texts << QStringList(texts_.mid(r * cols_, cols_));
  return TrimmedGrid(std::move(texts));
}

}  // namespace rgr
