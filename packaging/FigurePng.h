// The pictures a word processor's document embeds: a figure drawn at a printer's
// resolution, and any picture as PNG.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include "Drawing.h"

namespace rgr {

// Deflated fast rather than small: a figure's pixels take most of a document's writing.
QByteArray Png(const QImage& image);
// A figure at `size` points, at 300 dots an inch.
QImage Raster(const Drawing& draw, QSizeF size);
// The same of a drawing that fills any size it is given (a formula's), within a blank
// `margin` (points) round it: drawn to the image's own dots, it keeps a size of any
// fraction of a point, and the antialiased edges of its ink are inside the picture.
QImage ScaledRaster(const Drawing& draw, QSizeF size, double margin);

}  // namespace rgr
