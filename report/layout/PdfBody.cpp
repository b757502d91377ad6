#include "PdfBody.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <algorithm>
#include <cmath>

#include "report/math/MathDrawing.h"
#include "report/style/ReportStyle.h"
#include "report/content/TablePieces.h"

namespace rgr {

using namespace page;

namespace {

// A continuation caption stands above at least this many rows, and a table leaves at
// least as many on the page it starts on.
constexpr int kLeastRows = 2;
// Rows a page that cuts a table leaves free: room for a word processor, whose text
// before the table runs a line or two longer or shorter, to hold the same rows.
constexpr int kCutRoom = 3;

}  // namespace

void SetUpPdfPages(QPdfWriter& writer) {
  // Qt's text tables take their lengths in pixels of the default resolution.
  writer.setResolution(qt_defaultDpiY());
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(), QPageLayout::Point);
}

// Lengths are given in points and set in the writer's units: at its resolution, Qt's
// tables take theirs unscaled.
BodyDocument::BodyDocument(const ReportContent& content, const BodyPages& pages, QPdfWriter& writer)
    : u_(writer.logicalDpiY() / 72.0), pages_(pages) {
  doc_.documentLayout()->setPaintDevice(&writer);
  doc_.documentLayout()->registerHandler(PictureObjects::kType, &objects_);
  doc_.setUseDesignMetrics(true);
  doc_.setDocumentMargin(0);
  doc_.setPageSize(QSizeF(kBodyWidth, kFlowHeight) * u_);
  text_.setFont(QFont(Face()));
  text_.setFontPointSize(kTextPoints);
  // Letter spacing, however slight, turns ligatures off: "fl" stays two letters that a
  // search in the PDF finds.
  text_.setFontLetterSpacingType(QFont::AbsoluteSpacing);
  text_.setFontLetterSpacing(0.05);
  doc_.setDefaultFont(text_.font());
  QTextCursor c(&doc_);
  // Laid out once, when all is in: each cell's change would lay out the whole again.
  c.beginEditBlock();
  c.setBlockCharFormat(text_);
  for (const ReportBlock& block : content.blocks) std::visit([&](const auto& b) { Add(c, b); }, block);
  c.endEditBlock();
  KeepWithNext();
}

double BodyDocument::PageHeight() const { return kFlowHeight * u_; }

// The page `y` is on, within a unit: the layout's fixed-point positions fall a little
// short of a page's top.
int BodyDocument::PageOf(double y) const { return int(std::floor((y + 1) / PageHeight())); }

int BodyDocument::PageOfRow(const Placed& t, int row) const {
  return PageOf(doc_.documentLayout()->blockBoundingRect(t.table->cellAt(row, 0).firstCursorPosition().block()).top());
}

int BodyDocument::RowsOnFirstPage(const Placed& t) const {
  const int page = PageOf(doc_.documentLayout()->frameBoundingRect(t.table).top());
  int rows = 0;
  for (int row = 1; row < t.table->rows() && PageOfRow(t, row) == page; ++row) ++rows;
  return rows;
}

// By its rows: the table's frame ends with its lower rule, which may stand a little
// past the page its last row is on.
bool BodyDocument::Split(const Placed& t) const {
  return PageOf(doc_.documentLayout()->frameBoundingRect(t.table).top()) != PageOfRow(t, t.table->rows() - 1);
}

// Rows fewer than the page holds: the table's lower rule must end on it too, or Qt
// carries its header row over alone, and the word processors' layout has room.
int BodyDocument::RowsBeforeCut(const Placed& t) const {
  return std::min(RowsOnFirstPage(t) - kCutRoom, t.table->rows() - 1 - kLeastRows);
}

std::optional<BodyDocument::Cut> BodyDocument::NextCut() const {
  for (const Placed& t : tables_)
    if (Split(t) && RowsBeforeCut(t) >= kLeastRows) return Cut{t.number, t.part, t.first + RowsBeforeCut(t)};
  return std::nullopt;
}

QList<double> BodyDocument::FigureHeights() const {
  QList<double> heights;
  for (int position : figures_) {
    QTextCursor object(doc_.findBlock(position));
    object.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    heights << PictureObjects::SizeOf(object.charFormat()).height();
  }
  return heights;
}

QList<std::pair<int, int>> BodyDocument::PartsStartingPages() const {
  QList<std::pair<int, int>> parts;
  for (const Placed& t : tables_)
    if (t.first == 0 &&
        ChainStart(doc_.findBlock(t.caption)).blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore &&
        doc_.documentLayout()->frameBoundingRect(t.table).height() > PageHeight() / 2)
      parts.append({t.number, t.part});
  return parts;
}

QList<int> BodyDocument::HeadingPages() const {
  QList<int> pages;
  for (int position : headings_) pages << PageOf(LineTop(doc_.findBlock(position))) + 2;
  return pages;
}

QTextBlockFormat BodyDocument::Paragraph(Qt::Alignment alignment, bool indent) const {
  QTextBlockFormat f;
  f.setAlignment(alignment);
  if (indent) f.setTextIndent(Pt(kIndent));
  // Fixed, a line never reaches past the page it is set on.
  f.setLineHeight(Pt(kLinePitch), QTextBlockFormat::FixedHeight);
  return f;
}

void BodyDocument::Block(QTextCursor& c, const QTextBlockFormat& f, const QString& text, const QTextCharFormat& chars,
                         bool keepWithNext) {
  if (!emptyBlock_) c.insertBlock(f, chars);
  else c.setBlockFormat(f);
  emptyBlock_ = false;
  c.insertText(text, chars);
  if (keepWithNext) keep_ << c.block().position();
}

void BodyDocument::Add(QTextCursor& c, const ReportHeading& h) {
  QTextBlockFormat f = Paragraph(Qt::AlignLeft, true);
  f.setHeadingLevel(1);
  f.setTopMargin(Pt(kHeadingAbove));
  f.setBottomMargin(Pt(kHeadingBelow));
  QTextCharFormat bold = text_;
  bold.setFontPointSize(kHeadingPoints);
  bold.setFontWeight(QFont::Bold);
  Block(c, f, h.text, bold, true);
  headings_ << c.block().position();
}

void BodyDocument::Add(QTextCursor& c, const ReportParagraph& p) {
  Block(c, Paragraph(Qt::AlignJustify, p.indented), {}, text_, p.keepWithNext);
  Runs(c, p.runs);
}

void BodyDocument::Runs(QTextCursor& c, const TextRuns& runs) const {
  for (const TextRun& run : runs) c.insertText(run.text, RunFormat(run));
}

// Qt's layout sets a raised or lowered run smaller, as a word processor does.
QTextCharFormat BodyDocument::RunFormat(const TextRun& run) const {
  QTextCharFormat f = text_;
  f.setFontItalic(run.italic);
  if (run.position == TextRun::Position::Raised) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  if (run.position == TextRun::Position::Lowered) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
  return f;
}

// Between the tabs that centre it and set its number, text, at the right edge, as a word
// processor sets a numbered formula.
void BodyDocument::Add(QTextCursor& c, const ReportFormula& f) {
  QTextBlockFormat line;
  line.setTabPositions({QTextOption::Tab(Pt(kBodyWidth / 2), QTextOption::CenterTab),
                        QTextOption::Tab(Pt(kBodyWidth), QTextOption::RightTab)});
  line.setTopMargin(Pt(kFormulaGap));
  line.setBottomMargin(Pt(kFormulaGap));
  Block(c, line, QStringLiteral("\t"), text_);
  const FormulaPicture picture = PictureOf(f.math, kTextPoints);
  QTextCharFormat object = objects_.Format(picture.draw, picture.size);
  object.setVerticalAlignment(QTextCharFormat::AlignMiddle);
  c.insertText(QString(QChar::ObjectReplacementCharacter), object);
  c.insertText(QStringLiteral("\t") + f.Number(), text_);
}

void BodyDocument::Add(QTextCursor& c, const ReportFigure& f) {
  if (!emptyBlock_) keep_ << c.block().position();  // as before a table
  QTextBlockFormat picture;
  picture.setAlignment(Qt::AlignHCenter);
  picture.setTopMargin(Pt(kFigureAbove));
  picture.setBottomMargin(Pt(kFigureBelow));
  const QSizeF size(kBodyWidth, pages_.FigureHeight(int(figures_.size())));
  Block(c, picture, QString(QChar::ObjectReplacementCharacter), objects_.Format(f.draw, size), true);
  figures_ << c.block().position();
  QTextBlockFormat caption = Paragraph(Qt::AlignHCenter, false);
  caption.setTopMargin(Pt(kFigureCaptionAbove));
  caption.setBottomMargin(Pt(kFigureCaptionBelow));
  Block(c, caption, {}, text_);
  Runs(c, f.CaptionRuns());
}

void BodyDocument::Add(QTextCursor& c, const ReportTable& t) {
  const TableShape shape = ShapeOf(t);
  QTextCharFormat chars = text_;
  chars.setFontPointSize(shape.points);
  // The text before a table, which names it, goes with it.
  if (!emptyBlock_) keep_ << c.block().position();
  const BodyPages::Table& cut = pages_.TableOf(t.number);
  const QList<TablePiece> pieces = PiecesOf(t, shape, cut.breaks, cut.partsOnNewPage);
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    const TablePiece& piece = pieces[i];
    QTextBlockFormat caption = Paragraph(Qt::AlignLeft, false);
    caption.setTopMargin(Pt(kTableCaptionAbove));
    caption.setBottomMargin(Pt(kTableCaptionBelow));
    Block(c, caption, {}, text_, true);
    Runs(c, piece.continued ? PlainRuns(t.Continued()) : t.CaptionRuns());
    const int captionAt = c.block().position();
    // A page's cut is where the rows filled their page: the continuation goes on to the
    // next one by itself, and the room would take a line there.
    const bool byPage = i + 1 < pieces.size() && pieces[i + 1].newPage;
    tables_ << Placed{Piece(c, t, shape.parts[piece.part], piece.first, piece.last, chars, byPage ? 0 : kTableBelow), t.number,
                      piece.part, piece.first, captionAt};
  }
}

QTextTable* BodyDocument::Piece(QTextCursor& c, const ReportTable& t, const TablePart& part, int first, int last,
                                const QTextCharFormat& chars, double room) {
  QTextTableFormat f;
  // Collapsed, the cells' borders are single lines.
  f.setBorderCollapse(true);
  f.setBorder(Pt(kRule));
  f.setBorderBrush(Qt::black);
  f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  f.setCellSpacing(0);
  f.setCellPadding(Pt(kCellPadding));
  f.setHeaderRowCount(1);
  f.setAlignment(Qt::AlignLeft);
  // Qt draws the right-hand rule past the columns' widths: the last column gives up the
  // rule's room, or the rule would stand outside the text and its clip.
  QList<double> points = part.widths;
  if (!points.isEmpty()) points.last() -= 2 * kRule;
  QList<QTextLength> widths;
  for (double w : points) widths << QTextLength(QTextLength::FixedLength, Pt(w));
  f.setColumnWidthConstraints(widths);
  QTextTable* table = c.insertTable(last - first + 1, int(part.columns.size()), f);
  for (int r = 0; r <= last - first; ++r)
    for (int i = 0; i < part.columns.size(); ++i) {
      const int col = part.columns[i];
      QTextBlockFormat cell;
      if (r == 0) {
        cell.setAlignment(Qt::AlignHCenter);
      } else {
        cell.setAlignment(col < t.stub ? Qt::AlignLeft : Qt::AlignRight);
        cell.setNonBreakableLines(true);
      }
      QTextTableCell tableCell = table->cellAt(r, i);
      QTextCursor at = tableCell.firstCursorPosition();
      at.setBlockFormat(cell);
      // An empty cell's line is as high as its block's face: the table's, not the
      // document's. The cell's format is that block's, so it is ruled after.
      at.setBlockCharFormat(chars);
      QTextTableCellFormat ruled = tableCell.format().toTableCellFormat();
      ruled.setBorder(Pt(kRule));
      ruled.setBorderBrush(Qt::black);
      ruled.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
      tableCell.setFormat(ruled);
      at.insertText(r == 0 ? t.header.value(col) : t.rows[first + r - 1].value(col), chars);
    }
  // The empty block after the table is the room below it: a margin of the table's own
  // would have Qt repeat its header row on the next page when the margin reaches there.
  c.movePosition(QTextCursor::End);
  QTextBlockFormat below;
  below.setLineHeight(Pt(room), QTextBlockFormat::FixedHeight);
  c.setBlockFormat(below);
  emptyBlock_ = false;
  return table;
}

// A heading, a caption above its table, a figure above its caption and a paragraph of
// more lines than its page has left start a new page rather than end one, and so does the caption of a table of at most half a page
// that would be split, or of one that would be split where it cannot be cut; a figure
// is fitted to its page where it can be: laid out again after each change, until
// nothing changes.
void BodyDocument::KeepWithNext() {
  QAbstractTextDocumentLayout* layout = doc_.documentLayout();
  const auto top = [&](const QTextBlock& b) { return PageOf(LineTop(b)); };
  // One that cannot be cut, which Qt would carry over without its continuation's caption.
  const auto split = [&](const Placed& t) {
    return Split(t) &&
           (layout->frameBoundingRect(t.table).height() <= PageHeight() / 2 || RowsBeforeCut(t) < kLeastRows);
  };
  for (bool moved = true; moved;) {
    if (FitFigure()) continue;
    moved = false;
    QList<int> starts;
    for (int position : keep_) {
      const QTextBlock block = doc_.findBlock(position);
      if (block.next().isValid() && top(block) != top(block.next())) starts << position;
    }
    for (const Placed& t : tables_)
      if (split(t)) starts << t.caption;
    // A paragraph is kept on one page: Qt draws a block's line above the clip as well,
    // and a paragraph's last line on a page would be drawn again, hidden, on the next.
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next())
      if (const int lines = b.layout()->lineCount(); lines > 1 && top(b) != PageOf(LineTop(b) + b.layout()->lineAt(lines - 1).y() - b.layout()->lineAt(0).y()))
        starts << b.position();
    // The first in the text first: each move shifts all that follows it.
    std::sort(starts.begin(), starts.end());
    for (int position : starts) {
      // A chain of blocks kept with their next ones moves from its first.
      const QTextBlock block = ChainStart(doc_.findBlock(position));
      QTextBlockFormat f = block.blockFormat();
      if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) continue;
      f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      QTextCursor(block).setBlockFormat(f);
      moved = true;
      break;
    }
  }
}

QTextBlock BodyDocument::ChainStart(QTextBlock block) const {
  while (block.previous().isValid() && keep_.contains(block.previous().position())) block = block.previous();
  return block;
}

// Where a block's first line stands: a line that does not fit its page is moved to the
// next one within its block, whose own top stays behind.
double BodyDocument::LineTop(const QTextBlock& block) const {
  const QTextLayout& lines = *block.layout();
  return doc_.documentLayout()->blockBoundingRect(block).top() + (lines.lineCount() > 0 ? lines.lineAt(0).y() : 0);
}

// Where a block's content ends: a table's last cell ends with the table.
double BodyDocument::Bottom(const QTextBlock& block) const {
  if (QTextTable* table = QTextCursor(block).currentTable()) return doc_.documentLayout()->frameBoundingRect(table).bottom();
  return doc_.documentLayout()->blockBoundingRect(block).bottom();
}

// A figure that does not fit below what comes before it would leave the rest of that
// page empty: it is made lower to fit there, down to kFigureAspectLeast of its width.
bool BodyDocument::FitFigure() {
  for (int position : figures_) {
    const QTextBlock block = doc_.findBlock(position);
    const double top = LineTop(block);
    const double end = Bottom(block.previous()) - 2;
    if (PageOf(top) == PageOf(end)) continue;
    const QTextBlockFormat f = block.blockFormat();
    // The caption's lines are as high as its format sets them, not as its face's.
    const QTextBlockFormat below = block.next().blockFormat();
    const double caption = below.lineHeight() * block.next().lineCount() + below.topMargin() + below.bottomMargin();
    const double room = (PageOf(end) + 1) * PageHeight() - end - f.topMargin() - f.bottomMargin() - caption - Pt(4);
    QTextCursor object(block);
    object.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    QTextCharFormat chars = object.charFormat();
    const QSizeF size = PictureObjects::SizeOf(chars);
    if (room / u_ < size.width() * kFigureAspectLeast || room / u_ >= size.height()) continue;
    PictureObjects::Resize(chars, QSizeF(size.width(), room / u_));
    object.setCharFormat(chars);
    return true;
  }
  return false;
}

BodyPages LayOutBody(const ReportContent& content) {
  QBuffer sink;
  sink.open(QIODevice::WriteOnly);
  QPdfWriter writer(&sink);
  SetUpPdfPages(writer);
  BodyPages pages;
  for (;;) {
    const BodyDocument body(content, pages, writer);
    if (const std::optional<BodyDocument::Cut> cut = body.NextCut()) {
      QList<QList<int>>& breaks = pages.tables[cut->table].breaks;
      while (breaks.size() <= cut->part) breaks.append(QList<int>());
      breaks[cut->part] << cut->row;
      continue;
    }
    for (const auto& [number, part] : body.PartsStartingPages()) pages.tables[number].partsOnNewPage << part;
    pages.figureHeights = body.FigureHeights();
    pages.headingPages = body.HeadingPages();
    pages.pages = body.PageCount() + 1;
    return pages;
  }
}

}  // namespace rgr
