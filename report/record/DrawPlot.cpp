/*
 * Runs a plot's own painting on a given device, directly or into a recording, and separately
 * brings its layout or its screen buffers up to date.
 */
#include "DrawPlot.h"

#include "qcustomplot.h"

namespace rgr {

void DrawPlot(QCustomPlot& plot, QPaintDevice& device, QSize size) {
  QCPPainter painter(&device);
  painter.setMode(QCPPainter::pmVectorized);
  // setMode adds to the modes already set, so both hold.
  painter.setMode(QCPPainter::pmNoCaching);
  plot.toPainter(&painter, size.width(), size.height());
}

void LayOutPlot(QCustomPlot& plot) {
  // The order matters: margins are worked out from what was prepared, and the layout from the
  // margins.
  for (const auto phase : {QCPLayoutElement::upPreparation, QCPLayoutElement::upMargins, QCPLayoutElement::upLayout})
    plot.plotLayout()->update(phase);
}

PaintRecording PlotRecording(QCustomPlot& plot, const QPaintDevice& device, QSize size) {
  PaintRecording recording(device);
  DrawPlot(plot, recording.Device(), size);
  return recording;
}

void DrawAtDensity(QCustomPlot& plot, double devicePixelRatio) {
  plot.setBufferDevicePixelRatio(devicePixelRatio);
  plot.replot(QCustomPlot::rpQueuedReplot);
}

}  // namespace rgr
