#include "Omml.h"

#include <functional>

#include "packaging/XmlWriter.h"

namespace rgr {

namespace {

using K = Math::Kind;

void Write(XmlWriter& w, const Math& m);

// How a run of math text is set: as the editor sets math (a letter italic), upright math
// (a function's name) or normal text (words), which the editors all set upright.
enum class Style { Math, Upright, Text };

void Run(XmlWriter& w, const QString& text, Style style = Style::Math) {
  w.Start("m:r", {});
  if (style != Style::Math) {
    w.Start("m:rPr", {});
    if (style == Style::Text) w.Empty("m:nor", {});
    else w.Empty("m:sty", {"m:val", "p"});
    w.writeEndElement();
  }
  w.Start("m:t", {"xml:space", "preserve"});
  w.writeCharacters(text);
  w.writeEndElement();
  w.writeEndElement();
}

// `name`: first what `properties` writes, then each part in its argument element ("m:e",
// "m:num", …).
void Structure(XmlWriter& w, const char* name, const std::vector<std::pair<const char*, const Math*>>& arguments,
               const std::function<void()>& properties = {}) {
  w.Start(name, {});
  if (properties) properties();
  for (const auto& [element, part] : arguments) {
    w.Start(element, {});
    Write(w, *part);
    w.writeEndElement();
  }
  w.writeEndElement();
}

// A properties element of empty ones, each its name and attributes in turn.
void Properties(XmlWriter& w, const char* name, const QList<QStringList>& properties) {
  w.Start(name, {});
  for (const QStringList& p : properties) w.Empty(p.first(), p.mid(1));
  w.writeEndElement();
}

void Write(XmlWriter& w, const Math& m) {
  const std::vector<Math>& p = m.parts;
  switch (m.kind) {
    case K::Row:
      for (const Math& part : p) Write(w, part);
      return;
    case K::Letter:
    case K::Number:
    case K::Operator: return Run(w, m.text);
    case K::Name: return Run(w, m.text, Style::Upright);
    case K::Words: return Run(w, m.text, Style::Text);
    case K::Space: return Run(w, QStringLiteral("\u2009"));
    case K::Power: return Structure(w, "m:sSup", {{"m:e", &p[0]}, {"m:sup", &p[1]}});
    case K::Fraction: return Structure(w, "m:f", {{"m:num", &p[0]}, {"m:den", &p[1]}});
    case K::Root:
      return Structure(w, "m:rad", {{"m:e", &p[0]}}, [&] {
        Properties(w, "m:radPr", {{"m:degHide", "m:val", "1"}});
        w.Empty("m:deg", {});
      });
    case K::Integral:
      return Structure(w, "m:nary", {{"m:sub", &p[0]}, {"m:sup", &p[1]}, {"m:e", &p[2]}}, [&] {
        Properties(w, "m:naryPr", {{"m:chr", "m:val", QStringLiteral("\u222b")}, {"m:limLoc", "m:val", "subSup"}});
      });
    case K::Brackets: return Structure(w, "m:d", {{"m:e", &p[0]}});
    case K::Cases:
      w.Start("m:d", {});
      Properties(w, "m:dPr", {{"m:begChr", "m:val", "{"}, {"m:endChr", "m:val", ""}});
      w.Start("m:e", {});
      w.Start("m:m", {});
      w.Start("m:mPr", {});
      // The conditions stand apart from the values, as in a printed formula.
      w.Empty("m:cGpRule", {"m:val", "3"});
      w.Empty("m:cGp", {"m:val", "360"});
      w.Start("m:mcs", {});
      w.Start("m:mc", {});
      Properties(w, "m:mcPr", {{"m:count", "m:val", "2"}, {"m:mcJc", "m:val", "left"}});
      w.writeEndElement();
      w.writeEndElement();
      w.writeEndElement();
      for (std::size_t i = 0; i + 1 < p.size(); i += 2) Structure(w, "m:mr", {{"m:e", &p[i]}, {"m:e", &p[i + 1]}});
      w.writeEndElement();
      w.writeEndElement();
      w.writeEndElement();
      return;
  }
}

}  // namespace

void WriteOmml(XmlWriter& w, const Math& formula) {
  w.Start("m:oMath", {});
  Write(w, formula);
  w.writeEndElement();
}

}  // namespace rgr
