/*
 * Cuts a table into the pieces to be drawn, part by part and, within a part, from top to bottom.
 */
#include "TablePieces.h"

#include "ReportContent.h"

namespace rgr {

QList<TablePiece> PiecesOf(const ReportTable& table, const TableShape& shape) {
  QList<TablePiece> pieces;
  for (int part = 0; part < int(shape.parts.size()); ++part) {
    int first = 0;
    // Cuts are row indexes in ascending order: 10 rows cut at 4 and 7 give 0–4, 4–7 and 7–10, each
    // end exclusive. A part without cuts gives one piece with all the rows.
    for (int cut : table.breaks.value(part)) {
      pieces << TablePiece{part, first, cut, !pieces.isEmpty(), first > 0};
      first = cut;
    }
    pieces << TablePiece{part, first, int(table.rows.size()), !pieces.isEmpty(), first > 0};
  }
  return pieces;
}

}  // namespace rgr
