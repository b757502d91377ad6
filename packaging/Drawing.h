// A picture drawn anew at whatever size it is given, on whatever device: a plot or a
// formula, vector on a PDF writer, dots on an image.
#pragma once

#include <QPaintDevice>
#include <QSize>
#include <functional>

namespace rgr {

using Drawing = std::function<void(QPaintDevice& device, QSize size)>;

}  // namespace rgr
