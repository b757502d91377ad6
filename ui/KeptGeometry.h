// A window's place and size from an earlier session, as QWidget::saveGeometry kept
// them, put back only where they still suit the screen: a size the screen cannot hold
// (kept from a window that grew too wide, or from a larger screen) is dropped, and a
// place partly off the screen is moved onto it.
#pragma once

class QByteArray;
class QWidget;

namespace rgr {

// Restores `saved` on `window` with its frame within the screen's available area and
// returns true; returns false, leaving the window as it was, where nothing usable was
// saved or the saved frame is wider or taller than that area.
bool RestoreWithinScreen(QWidget& window, const QByteArray& saved);

}  // namespace rgr
