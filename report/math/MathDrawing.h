// A formula typeset as the outlines of its glyphs, rules and strokes: a vector drawing
// that prints the same on any device and needs no font of the reader's. Letters are
// italic and the rest upright in the report's face; the tall integral and the brace are
// built from their pieces (⌠ ⌡, ⎧ ⎨ ⎩ ⎪) as typesetters do.
#pragma once

#include <QSizeF>

#include "MathTree.h"
#include "packaging/Drawing.h"

namespace rgr {

// The formula typeset at `points`, as a drawing and its size in points.
struct FormulaPicture {
  Drawing draw;
  QSizeF size;
};
FormulaPicture PictureOf(const Math& formula, double points);

}  // namespace rgr
