// The pictures a word processor's document embeds: a figure drawn at a printer's
// resolution, and any picture as PNG.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include "PictureObjects.h"

namespace rgr {

QByteArray Png(const QImage& image);
// A figure at `size` points, at 300 dots an inch.
QImage Raster(const Drawing& draw, QSizeF size);

}  // namespace rgr
