/*
 * Presents a checked class as a read-only, flat table model and supplies the order for sorting it.
 * Show swaps in a whole result, after which the view asks data for each cell; Cell makes the text,
 * and the display, tooltip and sort roles are all built on it, so a column sorts by what is seen.
 * ClassOrder then compares the sort keys, relying on their type, double or string, to tell numbers
 * from words.
 */
#include "ClassTable.h"

#include <QBrush>
#include <QColor>

#include "classwork/variants/Answer.h"
#include "classwork/variants/VisibleText.h"
#include "tables/Summary.h"
#include "platform/QtText.h"

namespace rgr {

namespace {

// Read as the check reads an answer: a comma or a point, whatever the file's mark.
QString Shown(std::u16string_view text) { return Text(VisibleText(text)); }

// The type of the returned value carries meaning: a double marks a number for
// ClassOrder::lessThan, a string marks anything else. So "9" sorts before "10", which as texts
// would come the other way round.
QVariant SortKey(const QString& text) {
  const WrittenNumber number = ReadWrittenNumber(text.toStdU16String());
  if (number.kind != WrittenNumber::Number) return text;
  return double(number.value);
}

}  // namespace

void ClassTable::Show(std::shared_ptr<const CheckedClass> checked) {
  // The swap has to sit between the two reset calls, since views and the proxy drop their indexes
  // and ask for the row count again. A null pointer gives an empty table.
  beginResetModel();
  checked_ = std::move(checked);
  endResetModel();
}

int ClassTable::rowCount(const QModelIndex& parent) const {
  // A valid parent means a cell, and cells have no children in a flat table.
  return parent.isValid() || !checked_ ? 0 : int(checked_->variants.size());
}

int ClassTable::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

// What the file gave is shown with its control and bidirectional characters visible.
QString ClassTable::Cell(const CheckedVariant& c, int column) const {
  switch (column) {
    // A variant without an id is shown by its line number instead, so the column is not left
    // blank.
    case kVariant: return c.variant.id.empty() ? QString::number(c.variant.line) : Shown(c.variant.id);
    case kStudent: return Shown(c.variant.name);
    case kAnswer: return Shown(c.verdict.given);
    case kExpected: return Text(c.verdict.expected);
    case kVerdict: return Text(VerdictWord(c.verdict));
    case kReason: return Shown(VerdictReason(c.verdict, c.run.separator));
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
    case SortRole:
      return SortKey(Cell(c, column));
    case Qt::BackgroundRole:
      if (column != kVerdict) return {};
      // The verdict's mark indexes the fills here and kTexts below, so both arrays must follow the
      // order of its values.
      return QBrush(QColor(QRgb(SheetCell::kFills[int(VerdictMark(c.verdict))])));
    case Qt::ForegroundRole: {
      // Dark text of the fill's own hue, as spreadsheets write on these fills.
      static constexpr QRgb kTexts[] = {0, 0x006100, 0x9C0006, 0x9C5700};
      if (column != kVerdict) return {};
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

bool ClassOrder::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const QVariant a = left.data(ClassTable::SortRole), b = right.data(ClassTable::SortRole);
  const bool aNumber = a.typeId() == QMetaType::Double, bNumber = b.typeId() == QMetaType::Double;
  // With one number and one text, the number is the lesser: 7 against "abc" gives true, and the
  // reverse gives false. In descending order the texts therefore come first.
  if (aNumber != bNumber) return aNumber;
  if (aNumber) return a.toDouble() < b.toDouble();
  return a.toString().localeAwareCompare(b.toString()) < 0;
}

}  // namespace rgr
