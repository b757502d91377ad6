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
  const int mainRight = mainFrame.left() + mainFrame.width();
  const int rightRoom = available.left() + available.width() - mainRight;
  const int leftRoom = mainFrame.left() - available.left();
  QSize size = outer;
  QPoint place(mainRight, mainFrame.top());
  if (outer.width() > rightRoom) {
    if (outer.width() <= leftRoom) {
      place.setX(mainFrame.left() - outer.width());
    } else {
      // Neither side has room: the roomier one, the frame narrowed to it as far as it
      // stays usable, so that it covers as little of the main window as it can.
      size.setWidth(std::clamp(std::max(leftRoom, rightRoom), std::min(kNarrowestBeside, outer.width()), outer.width()));
      place.setX(leftRoom > rightRoom ? mainFrame.left() - size.width() : mainRight);
    }
  }
  return FramePlacement(screen, available, place - screen.topLeft(), size);
}

}  // namespace rgr
