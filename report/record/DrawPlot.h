// A plot drawn onto any device (a page, a picture), as vector paths where the device
// keeps them: the chart's and the report's alike.
#pragma once

#include <QSize>

#include "PaintRecording.h"

class QCustomPlot;

namespace rgr {

void DrawPlot(QCustomPlot& plot, QPaintDevice& device, QSize size);
// Lays the plot out in its viewport as its drawing would, without drawing it: a replot
// would also draw it into buffers at the screen's density.
void LayOutPlot(QCustomPlot& plot);
// The plot as DrawPlot draws it on `device`, to be replayed there on any thread, while
// the widget stays on its own.
PaintRecording PlotRecording(QCustomPlot& plot, const QPaintDevice& device, QSize size);

// A plot on screen draws into a buffer of the screen's density: on a screen of another
// density (or the first) it needs a new one, or it is drawn blurred or at the wrong size.
void DrawAtDensity(QCustomPlot& plot, double devicePixelRatio);

}  // namespace rgr
