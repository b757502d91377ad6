#include "PictureObjects.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPicture>
#include <QTextDocument>

#include "report/style/ReportStyle.h"

namespace rgr {

namespace {
constexpr int kIndex = QTextFormat::UserProperty + 1;
constexpr int kSize = QTextFormat::UserProperty + 2;
}  // namespace

QTextCharFormat PictureObjects::Format(Drawing draw, QSizeF size) {
  QTextCharFormat f;
  f.setObjectType(kType);
  f.setProperty(kIndex, int(drawings_.size()));
  f.setProperty(kSize, size);
  drawings_.push_back(std::move(draw));
  return f;
}

QSizeF PictureObjects::SizeOf(const QTextFormat& format) { return format.property(kSize).toSizeF(); }

void PictureObjects::Resize(QTextCharFormat& format, QSizeF size) { format.setProperty(kSize, size); }

// The size in points, in the units of the device the document is laid out for (the
// PDF writer's, when it is printed).
QSizeF PictureObjects::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) {
  const QPaintDevice* device = doc->documentLayout()->paintDevice();
  const qreal perPoint = (device ? device->logicalDpiY() : qt_defaultDpiY()) / 72.0;
  return SizeOf(format) * perPoint;
}

// A picture keeps its own resolution, and replaying it onto a device of another scales
// it to that device: it is recorded at its place's size in its own units.
void PictureObjects::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                const QTextFormat& format) {
  // A drawing sets clips of its own, which would replace the page's: one whose place is
  // on another page is left out here.
  if (painter->hasClipping() && !painter->clipBoundingRect().contains(rect.center())) return;
  QPicture picture;
  const qreal scale = qreal(painter->device()->logicalDpiY()) / picture.logicalDpiY();
  drawings_.at(std::size_t(format.property(kIndex).toInt()))(picture, (rect.size() / scale).toSize());
  painter->drawPicture(rect.topLeft(), picture);
}

}  // namespace rgr
