#include "FramePlacement.h"

#include <algorithm>

namespace rgr {

QRect FramePlacement(const QRect& screen, const QRect& available, QPoint place, QSize outer) {
  const QSize size = outer.boundedTo(available.size());
  const QPoint wanted = screen.topLeft() + place;
  const int x = std::clamp(wanted.x(), available.left(), available.left() + available.width() - size.width());
  const int y = std::clamp(wanted.y(), available.top(), available.top() + available.height() - size.height());
  return {QPoint(x, y), size};
}

QRect BesidePlacement(const QRect& mainFrame, const QRect& screen, const QRect& available, QSize outer) {
  QPoint place(mainFrame.left() + mainFrame.width(), mainFrame.top());
  const bool fitsRight = place.x() + outer.width() <= available.left() + available.width();
  if (!fitsRight && mainFrame.left() - outer.width() >= available.left()) place.setX(mainFrame.left() - outer.width());
  return FramePlacement(screen, available, place - screen.topLeft(), outer);
}

}  // namespace rgr
