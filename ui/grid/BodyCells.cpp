/*
 * Filters row 0 and column 0 out of the cells' model and serves their texts as header data
 * instead, so a section number is always one less than its row or column in the source.
 */
#include "BodyCells.h"

#include "CellTexts.h"

namespace rgr {

BodyCells::BodyCells(CellTexts* texts, QObject* parent) : QSortFilterProxyModel(parent) {
  setSourceModel(texts);
  connect(texts, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& from, const QModelIndex& to) {
            // A change over columns 0 to 3 of row 0 is reported for sections 0 to 2; the corner
            // cell alone belongs to no section.
            if (from.row() == 0 && to.column() >= 1)
              emit headerDataChanged(Qt::Horizontal, std::max(from.column(), 1) - 1, to.column() - 1);
            if (from.column() == 0 && to.row() >= 1)
              emit headerDataChanged(Qt::Vertical, std::max(from.row(), 1) - 1, to.row() - 1);
          });
}

QVariant BodyCells::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  const QModelIndex fixed = orientation == Qt::Horizontal ? sourceModel()->index(0, section + 1)
                                                          : sourceModel()->index(section + 1, 0);
  return fixed.data(role);
}

bool BodyCells::filterAcceptsRow(int sourceRow, const QModelIndex&) const { return sourceRow != 0; }

bool BodyCells::filterAcceptsColumn(int sourceColumn, const QModelIndex&) const { return sourceColumn != 0; }

}  // namespace rgr
