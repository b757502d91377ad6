#include "PdfTitlePage.h"

#include <QPainter>

#include "report/content/ReportContent.h"
#include "report/style/ReportStyle.h"
#include "report/content/TableShape.h"

namespace rgr {

using namespace page;

namespace {

// A row of the block as a word processor sets it in a table: a line of the face between
// the cells' padding.
constexpr double kRow = kSingleLine * kTextPoints + 2 * kCellPadding;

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

  // Set down the page as a word processor sets the same paragraphs.
  painter.setFont(Font(int(kTextPoints)));
  double y = kTop;
  for (const QString& line : content.Head()) y = Text(painter, body, y, line, Qt::AlignHCenter);
  painter.setFont(Font(int(kTitleKindPoints)));
  y = Text(painter, body, y + content.KindGap(), content.kind.toUpper(), Qt::AlignHCenter);
  painter.setFont(Font(int(kTitlePoints), true));
  y = Text(painter, body, y + kTitleTitleGap, content.title, Qt::AlignHCenter) + kTitleBlockGap;

  // The block: labels in a column, each value beside its label or a line to write on.
  painter.setFont(Font(int(kTextPoints)));
  const double left = body.right() - body.width() * kTitleBlockShare + kCellPadding;
  const QRectF values(left + kTitleLabelWidth, 0, body.right() - left - kTitleLabelWidth - kCellPadding, 0);
  const double line = painter.fontMetrics().height();
  for (const auto& [label, value] : content.StudentFields()) {
    painter.drawText(QRectF(left, y + kCellPadding, kTitleLabelWidth, line), Qt::AlignLeft | Qt::AlignTop, label + ':');
    if (value.isEmpty()) {
      painter.setPen(QPen(Qt::black, kRule));
      painter.drawLine(QPointF(values.left() - kCellPadding, y + kRow), QPointF(values.right() + kCellPadding, y + kRow));
      y += kRow;
    } else {
      const double top = y;
      y = std::max(Text(painter, values, top + kCellPadding, value, Qt::AlignLeft) + kCellPadding, top + kRow);
    }
  }

  Text(painter, body, y + content.FootGap(), content.Foot(), Qt::AlignHCenter);
  painter.restore();
}

}  // namespace rgr
