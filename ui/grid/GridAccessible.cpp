#include "GridAccessible.h"

#include <QAccessibleWidget>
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
    for (QScrollBar* bar : grid->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
      if (bar->isVisible()) reached << bar;
    return reached;
  }
};

QAccessibleInterface* GridFrames(const QString&, QObject* object) {
  if (auto* grid = dynamic_cast<StringGrid*>(object)) return new GridFrame(grid);
  return nullptr;
}

}  // namespace

void InstallGridAccessible() {
  static const bool installed = (QAccessible::installFactory(GridFrames), true);
  (void)installed;
}

}  // namespace rgr
