// A sentence for a screen reader alone, where nothing on the screen changes to say it:
// an accessible notification of the window that appears and is gone (Orca speaks a
// notification as it is shown). Qt 6.4 has no announcement event of its own.
#pragma once

#include <QString>

class QWidget;

namespace rgr {

void Announce(QWidget& window, const QString& text);

}  // namespace rgr
