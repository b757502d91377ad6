// Where the window's frame goes on the screen it opens on. The designed place is
// counted from the screen's top-left corner; where the frame at that place and of the
// designed outer size would leave the screen's available area (the screen less its
// panels), it moves left or up just enough, and where the area is narrower or lower
// than the frame, the frame takes the area's width or height (the window scrolls).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace rgr {

QRect FramePlacement(const QRect& screen, const QRect& available, QPoint place, QSize outer);

// A second window's frame beside the main window's: to its right where that fits the
// available area, else to its left, else on the roomier side narrowed to the room there
// (not below kNarrowestBeside), covering as little of the main window as it can; top
// edges level where they can be, shrunk like the main window where the area is small.
// The narrowest the window of the passes shows its table's columns at, with room to
// spare: 488 pixels for [0.1, 0.7] to 26 passes, the widest of the runs measured.
inline constexpr int kNarrowestBeside = 500;
QRect BesidePlacement(const QRect& mainFrame, const QRect& screen, const QRect& available, QSize outer);

}  // namespace rgr
