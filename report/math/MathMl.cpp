/*
 * Turns the formula tree into MathML by recursion. MathMl opens the root element and hands the
 * tree to Write, which picks an element by the node's kind and comes back to itself, directly or
 * through Element, for the parts. Text goes out through Leaf at the ends of the tree. One
 * XmlWriter is shared down the recursion, so a function must close what it has opened before it
 * returns.
 */
#include "MathMl.h"

#include "packaging/XmlWriter.h"

namespace rgr {

namespace {

using K = Math::Kind;

// Declared ahead because Element and Write call each other.
void Write(XmlWriter& w, const Math& m);

void Element(XmlWriter& w, const char* name, const std::vector<Math>& parts) {
  w.Start(name);
  for (const Math& p : parts) Write(w, p);
  w.writeEndElement();
}

void Leaf(XmlWriter& w, const char* name, const QString& text) {
  w.TextElement(name, text);
}

// A brace or bracket that grows with what it holds; an empty one is none.
void Fence(XmlWriter& w, const QString& text, const char* form) {
  w.Start("mo", {"fence", "true", "form", form, "stretchy", "true"});
  w.writeCharacters(text);
  w.writeEndElement();
}

void Write(XmlWriter& w, const Math& m) {
  switch (m.kind) {
    case K::Row: return Element(w, "mrow", m.parts);
    // A name of more than one letter is upright.
    case K::Letter:
    case K::Name: return Leaf(w, "mi", m.text);
    case K::Number: return Leaf(w, "mn", m.text);
    case K::Operator: return Leaf(w, "mo", m.text);
    case K::Words: return Leaf(w, "mtext", m.text);
    case K::Space:
      w.Empty("mspace", {"width", "0.167em"});
      return;
    case K::Power: return Element(w, "msup", m.parts);
    case K::Fraction: return Element(w, "mfrac", m.parts);
    case K::Root: return Element(w, "msqrt", m.parts);
    case K::Integral:
      w.Start("mrow");
      w.Start("msubsup");
      Leaf(w, "mo", QStringLiteral("\u222b"));
      // The children of msubsup are read by position: base, lower, upper. The sign therefore goes
      // first, and the integrand stays outside, in the mrow.
      Write(w, m.parts[0]);
      Write(w, m.parts[1]);
      w.writeEndElement();
      Write(w, m.parts[2]);
      w.writeEndElement();
      return;
    case K::Brackets:
      w.Start("mrow");
      Leaf(w, "mo", "(");
      for (const Math& p : m.parts) Write(w, p);
      Leaf(w, "mo", ")");
      w.writeEndElement();
      return;
    case K::Cases:
      w.Start("mrow");
      Fence(w, "{", "prefix");
      w.Start("mtable", {"columnalign", "left"});
      // Four parts give i = 0 and 2, so two rows. A last value without a condition is left out,
      // and an empty list gives no rows.
      for (std::size_t i = 0; i + 1 < m.parts.size(); i += 2) {
        w.Start("mtr");
        Element(w, "mtd", {m.parts[i]});
        Element(w, "mtd", {m.parts[i + 1]});
        w.writeEndElement();
      }
      w.writeEndElement();
      Fence(w, {}, "postfix");
      w.writeEndElement();
      return;
  }
}

}  // namespace

QByteArray MathMl(const Math& formula) {
  XmlWriter w("math", {{"", "http://www.w3.org/1998/Math/MathML"}}, {"display", "block"});
  Write(w, formula);
  return w.Bytes();
}

}  // namespace rgr
