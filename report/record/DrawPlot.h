// A plot drawn onto any device (a page, a picture), as vector paths where the device
// keeps them: the chart's and the report's alike.
#pragma once

#include <QSize>

class QCustomPlot;
class QPaintDevice;

namespace rgr {

void DrawPlot(QCustomPlot& plot, QPaintDevice& device, QSize size);

// A plot on screen draws into a buffer of the screen's density: on a screen of another
// density (or the first) it needs a new one, or it is drawn blurred or at the wrong size.
void DrawAtDensity(QCustomPlot& plot, double devicePixelRatio);

}  // namespace rgr
