// A formula typeset as the outlines of its glyphs, rules and strokes: a vector drawing
// that prints the same on any device and needs no font of the reader's. Letters are
// italic and the rest upright in the report's face; the tall integral and the brace are
// built from their pieces (⌠ ⌡, ⎧ ⎨ ⎩ ⎪) as typesetters do.
#pragma once

#include <QPainterPath>

#include "MathTree.h"

namespace rgr {

struct TypesetMath {
  QPainterPath path;  // in points, its baseline at y = 0, y growing down
  double width = 0, ascent = 0, descent = 0;
};

TypesetMath Typeset(const Math& formula, double points);
// Fills `t` into a device of `size`, the formula scaled to it.
void Draw(const TypesetMath& t, QPaintDevice& device, QSize size);

}  // namespace rgr
