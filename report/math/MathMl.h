// A formula as Presentation MathML: the content of an OpenDocument formula object, which
// a word processor's equation editor opens.
#pragma once

#include <QByteArray>

#include "MathTree.h"

namespace rgr {

// A whole document: its root <math display="block">.
QByteArray MathMl(const Math& formula);

}  // namespace rgr
