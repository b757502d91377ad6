#include "TableShape.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <numeric>

#include "ReportContent.h"

namespace rgr {

namespace {

constexpr double kLargest = 12, kSmallest = 9;
// Room for the drawing's rounding and the borders, so that a measured text never
// wraps in the PDF or in a word processor with the same metrics.
constexpr double kSlack = 2;
constexpr double kUnmeasuredPoints = 1000;

double Sum(const QList<double>& widths) { return std::accumulate(widths.begin(), widths.end(), 0.0); }

// Each column's width at `points`: its widest cell, and its header whole or, with
// `wrapHeaders`, its header's longest word.
QList<double> Natural(const ReportTable& table, double points, bool wrapHeaders) {
  QList<double> widths;
  for (qsizetype c = 0; c < table.header.size(); ++c) {
    double w = 0;
    const QStringList words = wrapHeaders ? table.header[c].split(' ', Qt::SkipEmptyParts) : QStringList{table.header[c]};
    for (const QString& word : words) w = std::max(w, TextWidth(word, points));
    for (const QStringList& row : table.rows) w = std::max(w, TextWidth(row.value(c), points));
    widths << w + 2 * page::kCellPadding + kSlack;
  }
  return widths;
}

QList<double> Stretched(QList<double> widths, double width) {
  const double sum = Sum(widths);
  if (sum > 0 && sum < width)
    for (double& w : widths) w *= width / sum;
  return widths;
}

TablePart Part(const QList<int>& columns, const QList<double>& natural, double width) {
  QList<double> widths;
  for (int c : columns) widths << natural[c];
  return {columns, Stretched(widths, width)};
}

}  // namespace

double TextWidth(const QString& text, double points) {
  // Measured unhinted at a large size and scaled down: the PDF and a word processor
  // place glyphs at their design widths.
  static const QFontMetricsF metrics([] {
    QFont font(page::Face());
    font.setPixelSize(int(kUnmeasuredPoints));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
  }());
  return metrics.horizontalAdvance(text) * points / kUnmeasuredPoints;
}

TableShape ShapeOf(const ReportTable& table, double width) {
  QList<int> all(table.header.size());
  std::iota(all.begin(), all.end(), 0);
  for (bool wrapHeaders : {false, true})
    for (double points = kLargest; points >= kSmallest; --points) {
      const QList<double> natural = Natural(table, points, wrapHeaders);
      if (Sum(natural) <= width) return {points, {Part(all, natural, width)}};
    }
  // Parts of as many columns as fit beside the row-naming ones, at least one each.
  const QList<double> natural = Natural(table, kSmallest, false);
  const int stub = std::min(table.stub, int(table.header.size()));
  const QList<int> names = all.mid(0, stub);
  double namesWidth = 0;
  for (int c : names) namesWidth += natural[c];
  TableShape shape{kSmallest, {}};
  QList<int> columns = names;
  double used = namesWidth;
  for (int c = stub; c < table.header.size(); ++c) {
    if (columns.size() > stub && used + natural[c] > width) {
      shape.parts << Part(columns, natural, width);
      columns = names;
      used = namesWidth;
    }
    columns << c;
    used += natural[c];
  }
  shape.parts << Part(columns, natural, width);
  return shape;
}

}  // namespace rgr
