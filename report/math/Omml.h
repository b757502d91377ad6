// A formula as Office Math (OMML), inside a WordprocessingML paragraph: an equation that
// a word processor's equation editor opens.
#pragma once

#include "packaging/XmlWriter.h"

#include "MathTree.h"

namespace rgr {

// <m:oMath> with the formula; the writer's document declares the prefix "m" as kOmml.
void WriteOmml(XmlWriter& w, const Math& formula);

inline constexpr char kOmml[] = "http://schemas.openxmlformats.org/officeDocument/2006/math";

}  // namespace rgr
