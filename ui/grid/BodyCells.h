// The cells under the fixed row and column, as the grid's scrolling part shows them:
// the fixed cells' texts are its headers (A[i]=… over the columns, X[j]=… beside the
// rows), so that a screen reader reads one table whose cells are spoken with the
// headers the grid shows, and not a table of 20 rows whose first row and column repeat
// its headers.
#pragma once

#include <QSortFilterProxyModel>

namespace rgr {

class CellTexts;

class BodyCells : public QSortFilterProxyModel {
 public:
  BodyCells(CellTexts* texts, QObject* parent);

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  bool filterAcceptsColumn(int sourceColumn, const QModelIndex& sourceParent) const override;
};

}  // namespace rgr
