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

// Texts' widths at kUnmeasuredPoints. Measured unhinted at a large size and scaled
// down: the PDF and a word processor place glyphs at their design widths. The font's
// engine belongs to the thread that loaded it, so each measuring makes metrics of its
// own: one kept for all threads would load it anew, under Qt's font lock, at every
// measurement of another thread's. Not one kept per thread either: on Windows a
// thread's thread_local objects are destroyed after the run-time has freed them.
QFontMetricsF UnmeasuredMetrics() {
  QFont font(page::Face());
  font.setPixelSize(int(kUnmeasuredPoints));
  font.setHintingPreference(QFont::PreferNoHinting);
  return QFontMetricsF(font);
}

double Scaled(double unmeasured, double points) { return unmeasured * points / kUnmeasuredPoints; }

// Each column's width at any size: its widest cell, and its header whole or, with
// `wrapHeaders`, its header's longest word; each text measured once, as the widths
// grow with the size in proportion.
class NaturalWidths {
 public:
  explicit NaturalWidths(const ReportTable& table) {
    const QFontMetricsF metrics = UnmeasuredMetrics();
    const auto width = [&metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    for (qsizetype c = 0; c < table.header.size(); ++c) {
      double cells = 0, words = 0;
      for (const QStringList& row : table.rows) cells = std::max(cells, width(row.value(c)));
      for (const QString& word : table.header[c].split(' ', Qt::SkipEmptyParts)) words = std::max(words, width(word));
      whole_ << std::max(cells, width(table.header[c]));
      wrapped_ << std::max(cells, words);
    }
  }

  QList<double> At(double points, bool wrapHeaders) const {
    QList<double> widths;
    for (double w : wrapHeaders ? wrapped_ : whole_) widths << Scaled(w, points) + 2 * page::kCellPadding + kSlack;
    return widths;
  }

 private:
  QList<double> whole_, wrapped_;  // at kUnmeasuredPoints
};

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
  return Scaled(UnmeasuredMetrics().horizontalAdvance(text), points);
}

TableShape ShapeOf(const ReportTable& table, double width) {
  QList<int> all(table.header.size());
  std::iota(all.begin(), all.end(), 0);
  const NaturalWidths naturalWidths(table);
  for (bool wrapHeaders : {false, true})
    for (double points = kLargest; points >= kSmallest; --points) {
      const QList<double> natural = naturalWidths.At(points, wrapHeaders);
      if (Sum(natural) <= width) return {points, {Part(all, natural, width)}};
    }
  // Parts of as many columns as fit beside the row-naming ones, at least one each.
  const QList<double> natural = naturalWidths.At(kSmallest, false);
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
