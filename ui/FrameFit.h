// A window's frame fitted to the place meant for it once the window manager has framed
// it: before that a window knows only its own size, not its frame's, and a fit made
// then would leave the frame larger by its borders. Without a window manager, or one
// that draws no frame, nothing is to be done.
#pragma once

#include <functional>

class QWidget;

namespace rgr {

// Calls `fit` once, as soon as `window`'s frame is known (checked on its moves, resizes
// and activation, and a few times a second for up to ten seconds after it is shown).
void FitWhenFramed(QWidget& window, std::function<void()> fit);

}  // namespace rgr
