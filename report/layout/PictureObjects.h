// Drawings inside a report's text as objects of their own. Each is drawn when the
// document is painted, into a picture that is replayed at its place: on a PDF writer the
// drawing stays vector paths, its texts text.
#pragma once

#include <QObject>
#include <QPaintDevice>
#include <QTextObjectInterface>
#include <vector>

#include "packaging/Drawing.h"

namespace rgr {

class PictureObjects : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  static constexpr int kType = QTextFormat::UserObject + 1;

  // The character format that shows `draw` at `size` (points).
  QTextCharFormat Format(Drawing draw, QSizeF size);
  static QSizeF SizeOf(const QTextFormat& format);
  static void Resize(QTextCharFormat& format, QSizeF size);

  QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override;

 private:
  std::vector<Drawing> drawings_;
};

}  // namespace rgr
