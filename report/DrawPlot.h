// A plot drawn onto any device (a page, a picture), as vector paths where the device
// keeps them: the chart's and the report's alike.
#pragma once

#include <QSize>

class QCustomPlot;
class QPaintDevice;

namespace rgr {

void DrawPlot(QCustomPlot& plot, QPaintDevice& device, QSize size);

}  // namespace rgr
