// A checked class as a table for the teacher's window: a row a variant, with its
// number, the student, the answer given, the value expected, the verdict coloured as
// the summary's workbook colours it, and the reason in words. Sorted through ClassOrder:
// numbers as numbers, in either decimal mark, before the texts.
#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <memory>

#include "classwork/verdicts/ClassCheck.h"

namespace rgr {

class ClassTable : public QAbstractTableModel {
 public:
  enum Column { kVariant, kStudent, kAnswer, kExpected, kVerdict, kReason, kColumns };
  // A cell's number where its text is one (a double), else its text.
  static constexpr int SortRole = Qt::UserRole;

  using QAbstractTableModel::QAbstractTableModel;

  void Show(std::shared_ptr<const CheckedClass> checked);
  const CheckedVariant& At(int row) const { return checked_->variants[std::size_t(row)]; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QString Cell(const CheckedVariant& checked, int column) const;

  std::shared_ptr<const CheckedClass> checked_;
};

// The table's order by SortRole: numbers by value, then texts as the locale orders them,
// so that a column of answers with a few words among them sorts one way throughout.
class ClassOrder : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

}  // namespace rgr
