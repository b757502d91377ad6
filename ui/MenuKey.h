// Shift+F10 opens the context menu of the control with the focus, as the Menu key does
// (which Qt already handles), for keyboards without a Menu key.
#pragma once

class QApplication;

namespace rgr {

void OpenContextMenusOnShiftF10(QApplication& application);

}  // namespace rgr
