// A formula picture in one of the window's boxes.
#pragma once

#include <QString>

class QLabel;

namespace rgr {

// Shows picture `name` in `box` sharp at the box's device pixel ratio, at the same
// logical size whatever the ratio.
void ShowPicture(QLabel& box, const QString& name);

}  // namespace rgr
