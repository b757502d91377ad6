/*
 * Builds one grid out of four table views laid edge to edge. The corner, the header row and the
 * header column show the full cell model with the unwanted rows and columns hidden, while the body
 * shows it through BodyCells, whose indexes are one lower. Writes go to the shared model and reach
 * the views from there; selections come from the body and are mapped back to grid coordinates
 * before they are read. Scrolling starts from the body's own hidden bars, which keep the visible
 * outer bars and the two header strips in step.
 */
#include "StringGrid.h"

#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolTip>

#include "BodyCells.h"
#include "CellTexts.h"
#include "GridAccessible.h"
#include "SelectionBounds.h"
#include "platform/DecimalSeparator.h"
#include "platform/SaveFile.h"
#include "tables/CsvTable.h"
#include "ui/handlers/Handler.h"
#include "ui/saving/SaveDialog.h"

namespace rgr {

namespace {

constexpr int kRowHeight = 24;
constexpr int kTextInset = 2;

// Header cells in the button face, the others in the base colour; the text left-aligned,
// 2 pixels in, cut at the border rather than elided.
class CellPainter : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QPalette& palette = option.palette;
    const bool selected = option.state & QStyle::State_Selected;
    // The fixed cells are the ones that cannot be selected, in the body's model as in the grid's.
    const bool fixed = !(index.flags() & Qt::ItemIsSelectable);
    // The later choice wins: the selection covers a background supplied by the model, which covers
    // the plain face or base colour.
    QColor background = fixed ? palette.color(QPalette::Button) : palette.color(QPalette::Base);
    if (const QVariant own = index.data(Qt::BackgroundRole); own.isValid()) background = own.value<QColor>();
    if (selected) background = palette.color(QPalette::Highlight);
    // The view paints its cells with one painter, so the clip and pen set here must not leak into
    // the next cell.
    painter->save();
    painter->fillRect(option.rect, background);
    painter->setClipRect(option.rect);
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(kTextInset, kTextInset, 0, 0),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
  }

  // A text cut at the cell border shows whole in a tooltip, above the cell's own tip if
  // it has one; a text that fits shows only that tip, or nothing.
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (event->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    QStringList tip;
    // In a column 70 wide a text of 68 pixels just fits, since 2 + 68 is not more than 70; one of
    // 69 is cut and gets the tooltip.
    if (kTextInset + option.fontMetrics.horizontalAdvance(text) > option.rect.width()) tip << text;
    if (const QString own = index.data(Qt::ToolTipRole).toString(); !own.isEmpty()) tip << own;
    if (tip.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(event->globalPos(), tip.join(QStringLiteral("\n\n")), view->viewport(), option.rect);
    return true;
  }
};

// Keeps the body's scroll bar and the visible one beside the whole grid in step.
void Link(QScrollBar* inner, QScrollBar* outer) {
  // The two value connections form a loop, which ends because setValue emits nothing when the
  // value stays the same.
  QObject::connect(inner, &QScrollBar::rangeChanged, outer, &QScrollBar::setRange);
  QObject::connect(inner, &QScrollBar::valueChanged, outer, &QScrollBar::setValue);
  QObject::connect(outer, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);
  // The signals tell only of later changes, so the present range is copied by hand.
  outer->setRange(inner->minimum(), inner->maximum());
  outer->setPageStep(1);
}

}  // namespace

StringGrid::StringGrid(int colCount, int rowCount, QWidget* parent, int colWidth)
    : QFrame(parent), colWidth_(colWidth), texts_(new CellTexts(colCount, rowCount, this)) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  // Must come before the AddView calls, which put their views into this layout.
  auto* layout = new QGridLayout(this);
  // Keeps the views off the frame's own border.
  layout->setContentsMargins(frameWidth(), frameWidth(), frameWidth(), frameWidth());
  layout->setSpacing(0);

  InstallGridAccessible();
  QTableView* corner = AddView(0, 0, texts_);
  QTableView* headerRow = AddView(0, 1, texts_);
  QTableView* headerColumn = AddView(1, 0, texts_);
  body_ = AddView(1, 1, new BodyCells(texts_, this));

  // The three fixed views hold the whole model, so each hides what belongs to the others; the body
  // needs none of this, its proxy having dropped row 0 and column 0 already.
  for (int r = 0; r < rowCount; ++r) {
    corner->setRowHidden(r, r != 0);
    headerRow->setRowHidden(r, r != 0);
    headerColumn->setRowHidden(r, r == 0);
  }
  for (int c = 0; c < colCount; ++c) {
    corner->setColumnHidden(c, c != 0);
    headerRow->setColumnHidden(c, c == 0);
    headerColumn->setColumnHidden(c, c != 0);
  }
  // The fixed sizes pin the first row and column of the layout, leaving all further room to the
  // body.
  corner->setFixedSize(colWidth_, kRowHeight);
  headerRow->setFixedHeight(kRowHeight);
  headerColumn->setFixedWidth(colWidth_);

  // AddView has turned selection, auto-scroll and focus off for every view; the body alone gets
  // them back here and below.
  body_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  body_->setAutoScroll(true);
  body_->setTabKeyNavigation(false);  // Tab leaves the grid, as for any other control
  auto* copy = new QAction(QStringLiteral("Копировать"), body_);
  copy->setShortcut(QKeySequence::Copy);
  // The shortcut works only while the body itself has focus, so that several grids in one window
  // do not compete for it.
  copy->setShortcutContext(Qt::WidgetShortcut);
  connect(copy, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(SelectedText()); });
  body_->addAction(copy);
  auto* save = new QAction(QStringLiteral("Сохранить как…"), body_);
  // Handler reports an exception from saving instead of letting it pass through Qt's signal code.
  connect(save, &QAction::triggered, this, Handler([this] { SaveAs(); }));
  body_->addAction(save);
  body_->setContextMenuPolicy(Qt::ActionsContextMenu);
  body_->setFocusPolicy(Qt::StrongFocus);
  // Gives the first focus a cell to report: without a valid current index ReportCurrentCellOnFocus
  // stays silent.
  body_->setCurrentIndex(body_->model()->index(0, 0));
  setFocusProxy(body_);
  ReportCurrentCellOnFocus(body_);

  auto* vertical = new QScrollBar(Qt::Vertical, this);
  auto* horizontal = new QScrollBar(Qt::Horizontal, this);
  // The bars take a third column and a third row of the layout, each spanning the header strip as
  // well as the body.
  layout->addWidget(vertical, 0, 2, 2, 1);
  layout->addWidget(horizontal, 2, 0, 1, 2);
  Link(body_->verticalScrollBar(), vertical);
  Link(body_->horizontalScrollBar(), horizontal);
  // A bar that is never shown still holds its view's scroll position, so setting its value moves
  // the header strip.
  connect(body_->horizontalScrollBar(), &QScrollBar::valueChanged,
          headerRow->horizontalScrollBar(), &QScrollBar::setValue);
  connect(body_->verticalScrollBar(), &QScrollBar::valueChanged,
          headerColumn->verticalScrollBar(), &QScrollBar::setValue);
}

// Makes a view that is passive in every way: no editing, selection, focus or scroll bars of its
// own. The constructor then opens up the body. The view is a direct child of the grid, which Views
// relies on to find it.
QTableView* StringGrid::AddView(int row, int col, QAbstractItemModel* model) {
  auto* view = new QTableView(this);
  // Qt's headers set up and hidden before the model comes: shown, they would size each
  // section to its text in a font of their own.
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  // The style's own minimum could otherwise keep a section from being as small as asked.
  view->horizontalHeader()->setMinimumSectionSize(1);
  view->verticalHeader()->setMinimumSectionSize(1);
  view->horizontalHeader()->setDefaultSectionSize(colWidth_);
  view->verticalHeader()->setDefaultSectionSize(kRowHeight);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->setModel(model);
  // setItemDelegate does not take ownership, so the view is made the parent.
  view->setItemDelegate(new CellPainter(view));
  view->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::NoSelection);
  view->setTextElideMode(Qt::ElideNone);
  view->setWordWrap(false);
  view->setFrameShape(QFrame::NoFrame);
  view->setFocusPolicy(Qt::NoFocus);
  view->setAutoScroll(false);
  static_cast<QGridLayout*>(layout())->addWidget(view, row, col);
  return view;
}

// Each index moves by one both ways: the body's row 0, column 0 comes out as the grid's row 1,
// column 1. The cast holds because the constructor gives the body a BodyCells model.
QModelIndexList StringGrid::BodyToGrid(const QModelIndexList& indexes) const {
  const auto* cells = static_cast<const QSortFilterProxyModel*>(body_->model());
  QModelIndexList grid;
  for (const QModelIndex& i : indexes) grid << cells->mapToSource(i);
  return grid;
}

QList<QTableView*> StringGrid::Views() const { return findChildren<QTableView*>(Qt::FindDirectChildrenOnly); }

void StringGrid::SetCellTip(int col, int row, const QString& tip) { texts_->SetTip(col, row, tip); }

void StringGrid::SetHighlightedRow(int row) { texts_->SetHighlightedRow(row); }

void StringGrid::SetColumnWidth(int col, int width) {
  for (QTableView* view : Views()) {
    if (view == body_) {
      // Column 0 does not exist in the body, and grid column 3 is its column 2.
      if (col >= 1) view->setColumnWidth(col - 1, width);
      continue;
    }
    // Of the views left, the corner and the header column hide column 1 and the header row shows
    // it, which is how the next test tells them apart.
    view->setColumnWidth(col, width);
    // The views holding column 0 are as wide as it.
    if (col == 0 && view->isColumnHidden(1)) view->setFixedWidth(width);
  }
}

int StringGrid::ColCount() const { return texts_->columnCount(); }

int StringGrid::RowCount() const { return texts_->rowCount(); }

void StringGrid::SetCell(int col, int row, const QString& text) { texts_->Set(col, row, text); }

QString StringGrid::Cell(int col, int row) const { return texts_->Get(col, row); }

QString StringGrid::SelectedText() const {
  // Mapped to grid coordinates first, so that Cell can be asked directly. Body cells in columns 0
  // and 1 of row 2 become grid columns 1 and 2 of row 3, giving one line with one tab. Header
  // cells are never included, as only the body can be selected.
  const QRect block = SelectionBounds(BodyToGrid(body_->selectionModel()->selectedIndexes()));
  if (block.isEmpty()) return QString();
  QStringList lines;
  for (int r = block.top(); r <= block.bottom(); ++r) {
    QStringList cells;
    for (int c = block.left(); c <= block.right(); ++c) cells << Cell(c, r);
    // Joining puts separators between cells and lines only, so the text has no trailing tab or
    // line break of its own.
    lines << cells.join(u'\t');
  }
  return lines.join(u'\n');
}

QList<QStringList> StringGrid::Texts() const { return texts_->Texts(); }

void StringGrid::SaveAs() {
  const SaveChoice choice = AskWhereToSave(this, saveName_, {QStringLiteral("CSV (*.csv)")});
  // An empty path means there is nowhere to save, and nothing is written.
  if (choice.path.isEmpty()) return;
  SaveFile(choice.path, CsvFile(Texts(), CsvFieldSeparator(DecimalSeparator())));
}

}  // namespace rgr
