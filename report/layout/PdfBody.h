// The report's body, its headings, paragraphs, tables and figures, as a Qt text document
// laid out over the pages of a PDF writer; and what those pages make of it (BodyPages):
// where a page breaks a table's rows, how high each figure fits, where the headings
// stand.
#pragma once

#include <QList>
#include <QTextDocument>
#include <optional>

#include "BodyPages.h"
#include "PictureObjects.h"
#include "report/content/ReportContent.h"
#include "report/content/TableShape.h"

class QPdfWriter;
class QTextTable;

namespace rgr {

// A4 without margins of the writer's own, at the resolution Qt's text tables take their
// lengths in.
void SetUpPdfPages(QPdfWriter& writer);

class BodyDocument {
 public:
  // Its tables cut and its figures sized as `pages` has them.
  BodyDocument(const ReportContent& content, const BodyPages& pages, QPdfWriter& writer);

  QTextDocument& Document() { return doc_; }
  int PageCount() const { return doc_.pageCount(); }

  // Where a page breaks the rows of a table that the content does not cut yet.
  struct Cut {
    int table, part, row;
  };
  std::optional<Cut> NextCut() const;
  // The figures' heights as fitted to their pages, in points, in order.
  QList<double> FigureHeights() const;
  // The parts of the tables' columns, table's number and part, taller than half a page
  // that start a page with their caption.
  QList<std::pair<int, int>> PartsStartingPages() const;
  // The pages the headings stand on, in order, counted from the title page's 1.
  QList<int> HeadingPages() const;

 private:
  struct Placed {
    QTextTable* table;
    int number, part, first;  // its rows start at the table's row `first`
    int caption;              // the position of its caption's block
  };

  double Pt(double points) const { return points * u_; }
  double PageHeight() const;
  int PageOf(double y) const;
  int PageOfRow(const Placed& t, int row) const;
  // The piece's body rows that stand on the page it starts on.
  int RowsOnFirstPage(const Placed& t) const;
  // The body rows a cut leaves on its first page; fewer than kLeastRows where it cannot
  // be cut there.
  int RowsBeforeCut(const Placed& t) const;
  // Whether its rows stand on more than one page.
  bool Split(const Placed& t) const;

  QTextBlockFormat Paragraph(Qt::Alignment alignment, bool indent) const;
  void Block(QTextCursor& c, const QTextBlockFormat& f, const QString& text, const QTextCharFormat& chars,
             bool keepWithNext = false);
  void Add(QTextCursor& c, const ReportHeading& h);
  void Add(QTextCursor& c, const ReportParagraph& p);
  QTextCharFormat RunFormat(const TextRun& run) const;
  void Runs(QTextCursor& c, const TextRuns& runs) const;
  void Add(QTextCursor& c, const ReportFormula& f);
  void Add(QTextCursor& c, const ReportFigure& f);
  void Add(QTextCursor& c, const ReportTable& t);
  // The piece's table; `room`: points of space below it.
  QTextTable* Piece(QTextCursor& c, const ReportTable& t, const TablePart& part, int first, int last,
             const QTextCharFormat& chars, double room);
  void KeepWithNext();
  // The first of the chain of blocks kept with their next ones that `block` ends.
  QTextBlock ChainStart(QTextBlock block) const;
  double LineTop(const QTextBlock& block) const;
  double Bottom(const QTextBlock& block) const;
  bool FitFigure();

  double u_;
  const BodyPages& pages_;
  PictureObjects objects_;
  QTextDocument doc_;
  QTextCharFormat text_;
  bool emptyBlock_ = true;
  QList<int> keep_, figures_, headings_;
  QList<Placed> tables_;
};

// The body laid out until its pages cut every table they break and fit every figure.
BodyPages LayOutBody(const ReportContent& content);

}  // namespace rgr
