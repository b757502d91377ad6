// How a report's table stands on the page without breaking a number or a word: its
// columns measured in the report's face, at the largest size from 12 points down to 9
// at which the whole table fits the text's width, header words wrapping only when
// nothing else fits, and failing that split into parts of its columns, each repeating
// the row-naming columns. Each part is stretched to the text's width.
#pragma once

#include <QList>

#include "report/style/ReportStyle.h"

namespace rgr {

struct ReportTable;

struct TablePart {
  QList<int> columns;     // of the table, left to right
  QList<double> widths;   // points, padding included
};
struct TableShape {
  double points;  // the size of the table's text
  QList<TablePart> parts;
};

TableShape ShapeOf(const ReportTable& table, double width = page::kBodyWidth);

// The width of `text` in the report's face at `points`, in points.
double TextWidth(const QString& text, double points);

}  // namespace rgr
