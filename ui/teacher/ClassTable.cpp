/*
 * Turns a shared, read-only checked class into rows for Qt's views. Show() swaps in a whole class
 * inside a model reset; until the first call the table has its columns but no rows. Display,
 * tooltip and sorting all start from Cell(), while the colours come from the verdict's mark and
 * apply to the verdict column only.
 */
#include "ClassTable.h"

#include <QBrush>
#include <QColor>

#include "cli/batch/Summary.h"
#include "platform/QtText.h"

namespace rgr {

void ClassTable::Show(std::shared_ptr<const CheckedClass> checked) {
  beginResetModel();
  checked_ = std::move(checked);
  endResetModel();
}

int ClassTable::rowCount(const QModelIndex& parent) const {
  // A valid parent means a cell, and the cells of a flat table have no children.
  return parent.isValid() || !checked_ ? 0 : int(checked_->variants.size());
}

int ClassTable::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QString ClassTable::Cell(const CheckedVariant& c, int column) const {
  switch (column) {
    // A variant without an id goes by its line number.
    case kVariant: return c.variant.id.empty() ? QString::number(c.variant.line) : Text(c.variant.id);
    case kStudent: return Text(c.variant.name);
    case kAnswer: return Text(c.verdict.given);
    case kExpected: return Text(c.verdict.expected);
    case kVerdict: return Text(VerdictWord(c.verdict));
    case kReason: return Text(VerdictReason(c.verdict, c.run.separator));
    default: return {};
  }
}

QVariant ClassTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !checked_) return {};
  const CheckedVariant& c = At(index.row());
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      return Cell(c, column);
    case SortRole: {
      // Variants numbered 1, 2 … 10 sort as numbers; names and words as text.
      const QString text = Cell(c, column);
      bool number = false;
      const double value = text.toDouble(&number);
      return number ? QVariant(value) : QVariant(text);
    }
    case Qt::BackgroundRole:
      if (column != kVerdict) return {};
      return QBrush(QColor(QRgb(SheetCell::kFills[int(VerdictMark(c.verdict))])));
    case Qt::ForegroundRole: {
      // Dark text of the fill's own hue, as spreadsheets write on these fills.
      static constexpr QRgb kTexts[] = {0, 0x006100, 0x9C0006, 0x9C5700};
      if (column != kVerdict) return {};
      // Indexed by the mark as kFills is, so both arrays follow the order of its values, and a
      // mark must lie in 0 to 3.
      return QBrush(QColor(kTexts[int(VerdictMark(c.verdict))]));
    }
    default:
      return {};
  }
}

QVariant ClassTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  static const char* const titles[kColumns] = {"Вариант", "Студент", "Ответ", "Ожидалось", "Проверка", "Причина"};
  return QString::fromUtf8(titles[section]);
}

}  // namespace rgr
