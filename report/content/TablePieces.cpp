/*
 * Cuts a table into the pieces that stand on the pages: by parts of its columns, then by rows at
 * the given breaks. The word processors' version first tries to keep the rows together and falls
 * back on the PDF's cuts.
 */
#include "TablePieces.h"

#include "ReportContent.h"
#include "report/style/ReportStyle.h"

namespace rgr {

namespace {

// Rows [first, last) and the header row, their height estimated from the table's face.
double RowsHeight(const TableShape& shape, int first, int last) {
  // Takes each cell to be one line high.
  const double row = shape.points * page::kSingleLine + 2 * page::kCellPadding + page::kRule;
  return double(last - first + 1) * row;
}

}  // namespace

QList<TablePiece> PiecesOf(const ReportTable& table, const TableShape& shape, const QList<QList<int>>& breaks,
                           const QList<int>& partsOnNewPage) {
  QList<TablePiece> pieces;
  const auto add = [&](int part, int first, int last) {
    pieces << TablePiece{part, first, last, !pieces.isEmpty(), first > 0 || partsOnNewPage.contains(part),
                         RowsHeight(shape, first, last) <= page::kFlowHeight / 2};
  };
  for (int part = 0; part < int(shape.parts.size()); ++part) {
    // Breaks {12, 25} in 30 rows give [0, 12), [12, 25) and [25, 30); with no breaks the part is
    // one piece.
    int first = 0;
    for (int cut : breaks.value(part)) {
      add(part, first, cut);
      first = cut;
    }
    add(part, first, int(table.rows.size()));
  }
  return pieces;
}

QList<TablePiece> WordProcessorPiecesOf(const ReportTable& table, const TableShape& shape,
                                        const QList<QList<int>>& breaks, const QList<int>& partsOnNewPage) {
  // Its caption's line above it.
  const bool fits = RowsHeight(shape, 0, int(table.rows.size())) + page::kLinePitch <= page::kFlowHeight;
  if (!fits) return PiecesOf(table, shape, breaks, partsOnNewPage);
  // No breaks are passed, so each part is one piece, and it is kept whole even above half a page.
  QList<TablePiece> pieces = PiecesOf(table, shape, {}, {});
  for (TablePiece& piece : pieces) piece.whole = true;
  return pieces;
}

}  // namespace rgr
