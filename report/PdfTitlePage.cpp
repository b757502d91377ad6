#include "PdfTitlePage.h"

#include <QPainter>

#include "ReportContent.h"
#include "ReportPage.h"

namespace rgr {

using namespace page;

namespace {

constexpr double kLabelWidth = 32 * kPointsPerMm;
constexpr double kFieldGap = 4 * kPointsPerMm;

// In pixels of the painter scaled to points: a size in points would be scaled twice.
QFont Font(int points, bool bold = false) {
  QFont font(Face());
  font.setPixelSize(points);
  font.setBold(bold);
  return font;
}

// Draws `text` wrapped into the width at `top` and returns where the next line starts.
double Text(QPainter& painter, const QRectF& width, double top, const QString& text, Qt::Alignment alignment) {
  const QRectF box(width.left(), top, width.width(), 1e6);
  const QRectF used = painter.boundingRect(box, int(alignment) | Qt::TextWordWrap, text);
  painter.drawText(box, int(alignment) | Qt::TextWordWrap, text);
  return top + used.height();
}

}  // namespace

void DrawTitlePage(QPainter& painter, const ReportContent& content, double u) {
  painter.save();
  painter.scale(u, u);  // points from here on
  const QRectF body(kLeft, kTop, kBodyWidth, kBodyHeight);

  painter.setFont(Font(14));
  double y = Text(painter, body, kTop + 70 * kPointsPerMm, content.kind.toUpper(), Qt::AlignHCenter);
  painter.setFont(Font(16, true));
  Text(painter, body, y + 10 * kPointsPerMm, content.title, Qt::AlignHCenter);

  // The block: labels in a column, each value beside its label or a line to write on.
  painter.setFont(Font(int(kTextPoints)));
  const double left = body.left() + body.width() * 0.42;
  const QRectF values(left + kLabelWidth, 0, body.right() - left - kLabelWidth, 0);
  y = kTop + 150 * kPointsPerMm;
  const double line = painter.fontMetrics().height();
  for (const auto& [label, value] : content.StudentFields()) {
    painter.drawText(QRectF(left, y, kLabelWidth, line), Qt::AlignLeft | Qt::AlignTop, label + ':');
    if (value.isEmpty()) {
      painter.setPen(QPen(Qt::black, 0.5));
      painter.drawLine(QPointF(values.left(), y + line), QPointF(values.right(), y + line));
      y += line;
    } else {
      y = Text(painter, values, y, value, Qt::AlignLeft);
    }
    y += kFieldGap + line * 0.5;
  }

  const double foot = body.bottom() - 3 * line;
  Text(painter, body, foot, content.Colophon(), Qt::AlignHCenter);
  Text(painter, body, foot + 2 * line, content.Year(), Qt::AlignHCenter);
  painter.restore();
}

}  // namespace rgr
