#include "TablePieces.h"

#include "ReportContent.h"
#include "report/style/ReportStyle.h"

namespace rgr {

QList<TablePiece> PiecesOf(const ReportTable& table, const TableShape& shape, const QList<QList<int>>& breaks,
                           const QList<int>& partsOnNewPage) {
  QList<TablePiece> pieces;
  const auto add = [&](int part, int first, int last) {
    const double row = shape.points * page::kSingleLine + 2 * page::kCellPadding + page::kRule;
    const double height = double(last - first + 1) * row;
    pieces << TablePiece{part, first, last, !pieces.isEmpty(), first > 0 || partsOnNewPage.contains(part),
                         height <= page::kFlowHeight / 2};
  };
  for (int part = 0; part < int(shape.parts.size()); ++part) {
    int first = 0;
    for (int cut : breaks.value(part)) {
      add(part, first, cut);
      first = cut;
    }
    add(part, first, int(table.rows.size()));
  }
  return pieces;
}

}  // namespace rgr
