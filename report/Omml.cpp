/*
 * Writes a formula tree as Office Math markup, the equations a word processor can edit. One
 * recursive function picks the elements by the node's kind, wraps each part in an argument element
 * and comes back to itself for what the part holds, until it reaches the runs of text. Parts are
 * read by position, so a node must bring as many as its kind uses. Each case closes what it opens,
 * which keeps the nesting balanced at any depth.
 */
#include "Omml.h"

#include "OdtXml.h"

namespace rgr {

namespace {

using K = Math::Kind;

// Declared ahead because it and Argument call each other.
void Write(QXmlStreamWriter& w, const Math& m);

// A run of math text; upright where `plain`, as a word processor sets it otherwise.
void Run(QXmlStreamWriter& w, const QString& text, bool plain = false) {
  Start(w, "m:r", {});
  if (plain) {
    Start(w, "m:rPr", {});
    Empty(w, "m:sty", {"m:val", "p"});
    w.writeEndElement();
  }
  // Without "preserve", spaces at the ends of the text could be dropped on reading.
  Start(w, "m:t", {"xml:space", "preserve"});
  w.writeCharacters(text);
  w.writeEndElement();
  w.writeEndElement();
}

// An argument element ("m:e", "m:num", …) holding `m`.
void Argument(QXmlStreamWriter& w, const char* name, const Math& m) {
  Start(w, name, {});
  Write(w, m);
  w.writeEndElement();
}

void Write(QXmlStreamWriter& w, const Math& m) {
  switch (m.kind) {
    case K::Row:
      // A row has no element of its own: its parts become neighbours inside whatever element is
      // open.
      for (const Math& p : m.parts) Write(w, p);
      return;
    case K::Letter:
    case K::Number:
    case K::Operator: return Run(w, m.text);
    case K::Name:
    case K::Words: return Run(w, m.text, true);
    case K::Space: return Run(w, QStringLiteral("\u2009"));
    case K::Power:
      Start(w, "m:sSup", {});
      Argument(w, "m:e", m.parts[0]);
      Argument(w, "m:sup", m.parts[1]);
      w.writeEndElement();
      return;
    case K::Fraction:
      Start(w, "m:f", {});
      Argument(w, "m:num", m.parts[0]);
      Argument(w, "m:den", m.parts[1]);
      w.writeEndElement();
      return;
    case K::Root:
      // A square root: the degree is hidden, yet its empty element still stands before the
      // radicand, where the schema has it.
      Start(w, "m:rad", {});
      Start(w, "m:radPr", {});
      Empty(w, "m:degHide", {"m:val", "1"});
      w.writeEndElement();
      Empty(w, "m:deg", {});
      Argument(w, "m:e", m.parts[0]);
      w.writeEndElement();
      return;
    case K::Integral:
      Start(w, "m:nary", {});
      Start(w, "m:naryPr", {});
      Empty(w, "m:chr", {"m:val", QStringLiteral("\u222b")});
      // Sets the limits beside the sign rather than above and below it. The parts are the lower
      // limit, the upper limit and the integrand.
      Empty(w, "m:limLoc", {"m:val", "subSup"});
      w.writeEndElement();
      Argument(w, "m:sub", m.parts[0]);
      Argument(w, "m:sup", m.parts[1]);
      Argument(w, "m:e", m.parts[2]);
      w.writeEndElement();
      return;
    case K::Brackets:
      // With no properties given, this element draws round brackets.
      Start(w, "m:d", {});
      Argument(w, "m:e", m.parts[0]);
      w.writeEndElement();
      return;
    case K::Cases:
      Start(w, "m:d", {});
      Start(w, "m:dPr", {});
      Empty(w, "m:begChr", {"m:val", "{"});
      // The empty character leaves the right side open; left out, it would default to a closing
      // round bracket.
      Empty(w, "m:endChr", {"m:val", ""});
      w.writeEndElement();
      Start(w, "m:e", {});
      Start(w, "m:m", {});
      Start(w, "m:mPr", {});
      // The conditions stand apart from the values, as in a printed formula.
      Empty(w, "m:cGpRule", {"m:val", "3"});
      Empty(w, "m:cGp", {"m:val", "360"});
      Start(w, "m:mcs", {});
      Start(w, "m:mc", {});
      Start(w, "m:mcPr", {});
      // One column description counted twice: both columns are aligned left.
      Empty(w, "m:count", {"m:val", "2"});
      Empty(w, "m:mcJc", {"m:val", "left"});
      w.writeEndElement();
      w.writeEndElement();
      w.writeEndElement();
      w.writeEndElement();
      // Parts go in pairs, a row for each: four parts give rows (0, 1) and (2, 3). Comparing i + 1
      // with the size passes over an unpaired last part, and is right for an empty list too, where
      // size - 1 would wrap around.
      for (std::size_t i = 0; i + 1 < m.parts.size(); i += 2) {
        Start(w, "m:mr", {});
        Argument(w, "m:e", m.parts[i]);
        Argument(w, "m:e", m.parts[i + 1]);
        w.writeEndElement();
      }
      w.writeEndElement();
      w.writeEndElement();
      w.writeEndElement();
      return;
  }
}

}  // namespace

// Writes only the formula's element into the caller's open document, neither starting nor ending
// that document.
void WriteOmml(QXmlStreamWriter& w, const Math& formula) {
  Start(w, "m:oMath", {});
  Write(w, formula);
  w.writeEndElement();
}

}  // namespace rgr
