/*
 * Holds the passes as ready-made texts in an item model and shows them read-only, with headers,
 * hidden columns, copying and CSV export on top. ShowRows fills the model, and Cell reads it back
 * with the header as row 0, so SelectedText and Texts build their output from one numbering. Which
 * columns are hidden lives in the view and, once the user has chosen, under one settings key. The
 * presence of that key is what stops FitOptionalColumns from choosing by width.
 */
#include "PassTable.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QStandardItemModel>
#include <algorithm>
#include <utility>

#include "platform/DecimalSeparator.h"
#include "platform/SaveFile.h"
#include "tables/CsvTable.h"
#include "ui/grid/SelectionBounds.h"
#include "report/record/RecordTexts.h"
#include "ui/handlers/Handler.h"
#include "ui/saving/SaveDialog.h"
#include "ui/settings/ProgramSettings.h"

namespace rgr {

namespace {

const QString kHiddenKey = QStringLiteral("passesWindow/hiddenColumns");
const QColor kMetPass(200, 240, 200);

// A header over two short lines: a long word hyphenated, else the word above its symbol;
// the pass's number under its letter alone.
QString TwoLineHeader(QString name) {
  if (name == PassHeaders().front()) return QStringLiteral("k");
  for (const auto& [word, broken] : {std::pair{"Отрезков", "Отрез-\nков"}, std::pair{"Отношение", "Отно-\nшение"},
                                     std::pair{"Погрешность", "Погреш-\nность"}})
    name.replace(QString::fromUtf8(word), QString::fromUtf8(broken));
  // A name hyphenated above already has its line break, so its spaces stay; otherwise each space
  // becomes a break, and a name without spaces stays on one line.
  if (!name.contains(u'\n')) name.replace(u' ', u'\n');
  return name;
}

}  // namespace

PassTable::PassTable(QWidget* parent) : QTableView(parent), model_(new QStandardItemModel(this)) {
  const QStringList names = PassHeaders(), tips = PassHeaderTips();
  model_->setColumnCount(int(names.size()));
  for (int c = 0; c < names.size(); ++c) {
    model_->setHeaderData(c, Qt::Horizontal, TwoLineHeader(names[c]));
    // The unbroken name is kept beside the two-line one because Cell reads this role for row 0,
    // which feeds the copied text, the CSV and the column menu.
    model_->setHeaderData(c, Qt::Horizontal, names[c], Qt::AccessibleTextRole);
    model_->setHeaderData(c, Qt::Horizontal, Unmarked(tips.value(c)), Qt::ToolTipRole);
    model_->setHeaderData(c, Qt::Horizontal, Unmarked(tips.value(c)), Qt::AccessibleDescriptionRole);
  }
  setModel(model_);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setHighlightSections(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // One rectangular block at a time, which SelectedText relies on when it copies everything
  // between the selection's bounds.
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setWordWrap(false);
  setTabKeyNavigation(false);  // Tab leaves the table, as for any other control

  auto* copy = new QAction(QStringLiteral("Копировать"), this);
  copy->setShortcut(QKeySequence::Copy);
  // Ctrl+C acts here while the table itself has the focus, which leaves the key to the window's
  // other widgets.
  copy->setShortcutContext(Qt::WidgetShortcut);
  connect(copy, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(SelectedText()); });
  addAction(copy);
  auto* save = new QAction(QStringLiteral("Сохранить как…"), this);
  connect(save, &QAction::triggered, this, Handler([this] { SaveAs(); }));
  addAction(save);
  setContextMenuPolicy(Qt::ActionsContextMenu);

  horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(horizontalHeader(), &QHeaderView::customContextMenuRequested, this, [this](const QPoint& at) {
    OfferColumns(horizontalHeader()->mapToGlobal(at));
  });
  // The columns must exist before they can be hidden, so this follows setModel. An entry that is
  // not a number converts to 0 and is skipped with column 0.
  for (const QVariant& c : ProgramSettings()->value(kHiddenKey).toList())
    if (c.toInt() > 0) setColumnHidden(c.toInt(), true);
}

int PassTable::ColCount() const { return model_->columnCount(); }

QString PassTable::Cell(int col, int row) const {
  if (row == 0) return model_->headerData(col, Qt::Horizontal, Qt::AccessibleTextRole).toString();
  return model_->data(model_->index(row - 1, col)).toString();
}

void PassTable::ShowRows(const QList<QStringList>& rows, int highlighted, bool fromTop) {
  // Resizing instead of clearing keeps the surviving rows, and with them the selection and the
  // scroll position while a run is adding passes.
  model_->setRowCount(int(rows.size()));
  for (int r = 0; r < rows.size(); ++r)
    for (int c = 0; c < ColCount(); ++c) {
      auto* item = new QStandardItem(rows[r].value(c));
      // Pass numbers start at 1 and model rows at 0: highlighted 5 colours model row 4, and 0
      // matches no row.
      if (r + 1 == highlighted) item->setBackground(kMetPass);
      model_->setItem(r, c, item);
    }
  if (fromTop) {
    clearSelection();
    scrollToTop();
    horizontalScrollBar()->setValue(0);
  }
}

void PassTable::SetColumnShown(int col, bool shown) {
  if (col <= 0 || col >= ColCount()) return;  // the pass's number stays
  setColumnHidden(col, !shown);
  // The list is rebuilt from the view and written even when it is empty, so showing every column
  // also counts as a choice.
  QVariantList hidden;
  for (int c = 1; c < ColCount(); ++c)
    if (isColumnHidden(c)) hidden << c;
  ProgramSettings()->setValue(kHiddenKey, hidden);
}

void PassTable::FitOptionalColumns(int width) {
  if (ProgramSettings()->contains(kHiddenKey)) return;
  // Shown before measuring, since ShownWidth skips hidden columns. Going through SetColumnShown
  // instead would record this automatic fit as the user's choice.
  for (int c : {1, 2}) setColumnHidden(c, false);
  if (ShownWidth() > width)
    for (int c : {1, 2}) setColumnHidden(c, true);
}

int PassTable::ShownWidth() const {
  // The scroll bar's width is counted whether or not it is visible, so its appearing does not
  // change the result.
  int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < ColCount(); ++c)
    if (!isColumnHidden(c)) width += std::max(sizeHintForColumn(c), horizontalHeader()->sectionSizeHint(c));
  return width;
}

void PassTable::OfferColumns(const QPoint& at) {
  QMenu menu(this);
  for (int c = 1; c < ColCount(); ++c) {
    QAction* shown = menu.addAction(Cell(c, 0));
    shown->setCheckable(true);
    shown->setChecked(!isColumnHidden(c));
    // Connected after setChecked, so setting the initial tick does not save a choice.
    connect(shown, &QAction::toggled, this, [this, c](bool on) { SetColumnShown(c, on); });
  }
  menu.exec(at);
}

QString PassTable::SelectedText() const {
  const QRect block = SelectionBounds(selectionModel()->selectedIndexes());
  if (block.isEmpty()) return QString();
  // The pass's number heads every line, whether or not it was selected.
  QList<int> columns{0};
  // Starts at 1 at the earliest because column 0 is already in the list and would otherwise be
  // copied twice.
  for (int c = std::max(block.left(), 1); c <= block.right(); ++c)
    if (!isColumnHidden(c)) columns << c;
  QStringList lines;
  // Takes the header, then jumps to the block: model rows 2 to 3 selected give r = 0, 3, 4.
  for (int r = 0; r <= block.bottom() + 1; r = r == 0 ? block.top() + 1 : r + 1) {
    QStringList cells;
    for (int c : columns) cells << Cell(c, r);
    lines << cells.join(u'\t');
  }
  return lines.join(u'\n');
}

QList<QStringList> PassTable::Texts() const {
  QList<QStringList> rows;
  // Runs up to rowCount inclusive, as Cell's row 0 is the header; hidden columns are written too.
  for (int r = 0; r <= model_->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < ColCount(); ++c) cells << Cell(c, r);
    rows << cells;
  }
  return rows;
}

void PassTable::SaveAs() {
  const SaveChoice choice = AskWhereToSave(this, QStringLiteral("Проходы.csv"), {QStringLiteral("CSV (*.csv)")});
  if (choice.path.isEmpty()) return;
  SaveFile(choice.path, CsvFile(Texts(), CsvFieldSeparator(DecimalSeparator())));
}

}  // namespace rgr
