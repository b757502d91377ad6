/*
 * Shapes what assistive technology meets in a grid, in two independent ways. A factory answers for
 * each StringGrid with a frame that lists its children anew at every query, so a scroll bar that
 * appears or goes needs no bookkeeping. An event filter on a table sends a focus event for the
 * current cell after the table itself gains focus.
 */
#include "GridAccessible.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QScrollBar>
#include <QTableView>

#include "StringGrid.h"

namespace rgr {

namespace {

class GridFrame : public QAccessibleWidget {
 public:
  explicit GridFrame(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Grouping) {}

  int childCount() const override { return int(Reached().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> reached = Reached();
    return index >= 0 && index < reached.size() ? QAccessible::queryAccessibleInterface(reached[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? int(Reached().indexOf(child->object())) : -1;
  }

 private:
  QList<QWidget*> Reached() const {
    const auto* grid = static_cast<const StringGrid*>(widget());
    QList<QWidget*> reached{grid->Body()};
    // Direct children only: the scroll bars inside the table views are left out.
    for (QScrollBar* bar : grid->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
      if (bar->isVisible()) reached << bar;
    return reached;
  }
};

// Qt reports the widget focused after its focus-in event, so the cell is reported once
// the events of the focus change are through, or the table's own report would follow it.
class CurrentCellReport : public QObject {
 public:
  // As a child of the table, the filter is deleted with it.
  explicit CurrentCellReport(QTableView* table) : QObject(table), table_(table) { table->installEventFilter(this); }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) QMetaObject::invokeMethod(this, &CurrentCellReport::Report, Qt::QueuedConnection);
    return false;
  }

 private:
  void Report() const {
    const QModelIndex current = table_->currentIndex();
    // The call was queued, so focus may have moved on by now; a table without a current cell has
    // nothing to report either.
    if (!QAccessible::isActive() || !table_->hasFocus() || !current.isValid()) return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(table_);
    // Qt's own numbering of the table's children, header row and column included.
    const int cell = table->indexOfChild(table->tableInterface()->cellAt(current.row(), current.column()));
    QAccessibleEvent focus(table_, QAccessible::Focus);
    focus.setChild(cell);
    QAccessible::updateAccessibility(&focus);
  }

  QTableView* table_;
};

// Null for any other object lets Qt go on to its other factories.
QAccessibleInterface* GridFrames(const QString&, QObject* object) {
  if (auto* grid = dynamic_cast<StringGrid*>(object)) return new GridFrame(grid);
  return nullptr;
}

}  // namespace

void InstallGridAccessible() {
  // The initialiser of a local static runs once, and the comma gives the void call a value to
  // store.
  static const bool installed = (QAccessible::installFactory(GridFrames), true);
  (void)installed;
}

void ReportCurrentCellOnFocus(QTableView* table) { new CurrentCellReport(table); }

}  // namespace rgr
