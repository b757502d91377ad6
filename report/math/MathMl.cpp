#include "MathMl.h"

#include <QXmlStreamWriter>

namespace rgr {

namespace {

using K = Math::Kind;

void Write(QXmlStreamWriter& w, const Math& m);

void Element(QXmlStreamWriter& w, const char* name, const std::vector<Math>& parts) {
  w.writeStartElement(name);
  for (const Math& p : parts) Write(w, p);
  w.writeEndElement();
}

void Leaf(QXmlStreamWriter& w, const char* name, const QString& text) {
  w.writeStartElement(name);
  w.writeCharacters(text);
  w.writeEndElement();
}

// A brace or bracket that grows with what it holds; an empty one is none.
void Fence(QXmlStreamWriter& w, const QString& text, const char* form) {
  w.writeStartElement("mo");
  w.writeAttribute("fence", "true");
  w.writeAttribute("form", form);
  w.writeAttribute("stretchy", "true");
  w.writeCharacters(text);
  w.writeEndElement();
}

void Write(QXmlStreamWriter& w, const Math& m) {
  switch (m.kind) {
    case K::Row: return Element(w, "mrow", m.parts);
    // A name of more than one letter is upright.
    case K::Letter:
    case K::Name: return Leaf(w, "mi", m.text);
    case K::Number: return Leaf(w, "mn", m.text);
    case K::Operator: return Leaf(w, "mo", m.text);
    case K::Words: return Leaf(w, "mtext", m.text);
    case K::Space:
      w.writeEmptyElement("mspace");
      w.writeAttribute("width", "0.167em");
      return;
    case K::Power: return Element(w, "msup", m.parts);
    case K::Fraction: return Element(w, "mfrac", m.parts);
    case K::Root: return Element(w, "msqrt", m.parts);
    case K::Integral:
      w.writeStartElement("mrow");
      w.writeStartElement("msubsup");
      Leaf(w, "mo", QStringLiteral("\u222b"));
      Write(w, m.parts[0]);
      Write(w, m.parts[1]);
      w.writeEndElement();
      Write(w, m.parts[2]);
      w.writeEndElement();
      return;
    case K::Brackets:
      w.writeStartElement("mrow");
      Leaf(w, "mo", "(");
      for (const Math& p : m.parts) Write(w, p);
      Leaf(w, "mo", ")");
      w.writeEndElement();
      return;
    case K::Cases:
      w.writeStartElement("mrow");
      Fence(w, "{", "prefix");
      w.writeStartElement("mtable");
      w.writeAttribute("columnalign", "left");
      for (std::size_t i = 0; i + 1 < m.parts.size(); i += 2) {
        w.writeStartElement("mtr");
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
  QByteArray xml;
  QXmlStreamWriter w(&xml);
  w.writeStartDocument();
  w.writeDefaultNamespace("http://www.w3.org/1998/Math/MathML");
  w.writeStartElement("math");
  w.writeAttribute("display", "block");
  Write(w, formula);
  w.writeEndDocument();
  return xml;
}

}  // namespace rgr
