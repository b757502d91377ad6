// A formula as a tree of the few shapes the report's formulas take: letters, numbers,
// operators and words in a row, a power, a fraction, a square root, an integral with its
// limits, brackets and a brace over cases. The same tree is written as MathML (ODT),
// as Office Math (DOCX) and drawn as vector paths (PDF), so the three say the same.
#pragma once

#include <QString>
#include <vector>

namespace rgr {

struct Math {
  enum class Kind {
    Row,       // parts side by side
    Letter,    // a variable: italic
    Name,      // a function's name: upright
    Number,
    Operator,  // spaced as a relation or a binary sign, a comma as punctuation
    Words,     // upright text
    Space,     // a thin space
    Power,     // parts: base, exponent
    Fraction,  // parts: numerator, denominator
    Root,      // parts: the radicand
    Integral,  // parts: lower limit, upper limit, integrand
    Brackets,  // parts: what the round brackets hold
    Cases,     // parts: value, condition, value, condition…
  };
  Kind kind;
  QString text = {};  // of a letter, name, number, operator or words
  std::vector<Math> parts = {};
};

}  // namespace rgr
