/*
 * Writes the XML of the package's parts other than document.xml, each function returning one
 * finished part as bytes. They all go through Xml, which opens the root with its namespaces, lets
 * a callback fill it and takes the writer's bytes. The functions keep no state between calls, so
 * they may be called in any order, but they have to agree on names: style ids, relationship ids
 * and part paths written here are the ones document.xml and the zip entries use.
 */
#include "DocxParts.h"

#include <algorithm>

#include "packaging/XmlWriter.h"
#include "report/content/ReportContent.h"
#include "report/style/ReportStyle.h"

namespace rgr {

using namespace page;

namespace docx {
// A twip is a twentieth of a point, so 12.5 points become 250; finer fractions are rounded.
QString Twips(double points) { return QString::number(qRound(points * 20)); }
// Font sizes are counted in half points: 10.5 points become 21.
QString HalfPoints(double points) { return QString::number(qRound(points * 2)); }

// The list is taken by value because it is extended and sorted here. `order` is the sequence the
// schema sets for the children of w:pPr; two elements of one name would both be written, so a
// caller gives each property once.
void ParagraphProperties(XmlWriter& w, QList<Element> properties, const QList<Element>& tabs, double mark) {
  static const QStringList order{
      "w:pStyle", "w:keepNext", "w:keepLines", "w:pageBreakBefore", "w:framePr", "w:widowControl", "w:numPr",
      "w:suppressLineNumbers", "w:pBdr", "w:shd", "w:tabs", "w:suppressAutoHyphens", "w:kinsoku", "w:wordWrap",
      "w:overflowPunct", "w:topLinePunct", "w:autoSpaceDE", "w:autoSpaceDN", "w:bidi", "w:adjustRightInd",
      "w:snapToGrid", "w:spacing", "w:ind", "w:contextualSpacing", "w:mirrorIndents", "w:suppressOverlap", "w:jc",
      "w:textDirection", "w:textAlignment", "w:textboxTightWrap", "w:outlineLvl", "w:divId", "w:cnfStyle"};
  // A bare placeholder: it is sorted with the rest, and the loop below writes the real tab stops
  // where it lands.
  if (!tabs.isEmpty()) properties.append(Element{"w:tabs"});
  if (properties.isEmpty() && mark <= 0) return;
  const auto rank = [](const Element& e) {
    const qsizetype i = order.indexOf(e.first());
    // A name absent from `order` stops a debug build here, so a new kind of property has to be
    // added to the list at its schema position first.
    Q_ASSERT_X(i >= 0, "ParagraphProperties", qPrintable(e.first()));
    return i;
  };
  // The body text's keepLines, widowControl, jc, ind, spacing have ranks 2, 5, 26, 22, 21 and so
  // come out as keepLines, widowControl, spacing, ind, jc.
  std::stable_sort(properties.begin(), properties.end(), [&](const Element& a, const Element& b) { return rank(a) < rank(b); });
  w.Start("w:pPr", {});
  for (const Element& e : properties) {
    if (e.first() != "w:tabs") {
      w.Empty(e.first(), e.mid(1));
      continue;
    }
    w.Start("w:tabs", {});
    for (const Element& tab : tabs) w.Empty("w:tab", tab);
    w.writeEndElement();
  }
  // The mark's run properties follow the sorted ones, as the schema wants them after the plain
  // paragraph properties. At 0 nothing is written and the mark keeps its style's size.
  if (mark > 0) {
    w.Start("w:rPr", {});
    w.Empty("w:sz", {"w:val", HalfPoints(mark)});
    w.Empty("w:szCs", {"w:val", HalfPoints(mark)});
    w.writeEndElement();
  }
  w.writeEndElement();
}
}  // namespace docx

namespace {

using namespace docx;

const QString kPackageRelations = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
// Ends in a slash, for the kind of relationship ("styles", "image") to be appended.
const QString kOfficeRelation = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");

// The part and its root, its default namespace or prefixes declared.
QByteArray Xml(const QString& root, const QList<XmlNamespace>& namespaces, const std::function<void(XmlWriter&)>& body) {
  XmlWriter w(root, namespaces, {}, XmlDeclaration::Standalone);
  body(w);
  return w.Bytes();
}
QByteArray WordXml(const QString& root, const std::function<void(XmlWriter&)>& body) {
  return Xml(root, {{"w", kMain}, {"r", kRelations}}, body);
}

// `paragraph` may be listed in any order, since ParagraphProperties sorts it, but `text` is
// written as given and has to be in schema order already.
struct Style {
  const char* id;
  const char* name;  // Word's own for its built-in styles
  QList<Element> paragraph, text;
  const char* next = nullptr;
  QList<Element> tabs = {};  // each tab stop's attributes, name and value in turn
};

// A run's properties, given in their order.
void TextProperties(XmlWriter& w, const QList<Element>& properties) {
  if (properties.isEmpty()) return;
  w.Start("w:rPr", {});
  for (const Element& e : properties) w.Empty(e.first(), e.mid(1));
  w.writeEndElement();
}

// `line` supplies the line attributes and their rule, so one element carries the gaps and the
// pitch together; a second w:spacing would compete with it.
Element Spacing(double before, double after, const QStringList& line) {
  return Element{"w:spacing", "w:before", Twips(before), "w:after", Twips(after)} + line;
}
Element Align(const char* how) { return {"w:jc", "w:val", how}; }
Element Size(double points) { return {"w:sz", "w:val", HalfPoints(points)}; }
Element TabStop(const char* type, double position) { return {"w:val", type, "w:pos", Twips(position)}; }

}  // namespace

QByteArray DocxStyles() {
  // One and a half lines, as a word processor's dialog offers them; headings keep the
  // text's pitch at their larger size.
  // A line's share of its face's single line, in 240ths.
  const QStringList oneAndAHalf{"w:line", QString::number(kLineHeightPercent * 240 / 100), "w:lineRule", "auto"};
  // With the rule "auto" the line counts 240ths of a single line, so 240 is single spacing; with
  // "exact", as in `pitch`, it counts twips.
  const QStringList single{"w:line", "240", "w:lineRule", "auto"};
  const QStringList pitch{"w:line", Twips(kLinePitch), "w:lineRule", "exact"};
  const Element indent{"w:ind", "w:firstLine", Twips(kIndent)};
  const Element keep{"w:keepNext"};
  // Each id is what a paragraph's w:pStyle names, so it changes only together with its users. The
  // nullptr entries merely fill `next` to reach the tab stops behind it.
  const Style styles[] = {
      {kText, "Body Text", {{"w:keepLines"}, {"w:widowControl"}, Align("both"), indent, Spacing(0, 0, oneAndAHalf)}, {}},
      {kHeading, "heading 1", {keep, Spacing(kHeadingAbove, kHeadingBelow, pitch), indent, {"w:outlineLvl", "w:val", "0"}},
       {{"w:b"}, Size(kHeadingPoints)}, kText},
      {kTableCaption, "Table Caption", {keep, Spacing(kTableCaptionAbove, kTableCaptionBelow, oneAndAHalf)}, {}},
      {kFigure, "Figure Body", {keep, Align("center"), Spacing(kFigureAbove, kFigureBelow, single)}, {}},
      // A formula centred, its number at the right edge.
      {kFormula, "Formula", {{"w:keepLines"}, Spacing(kFormulaGap, kFormulaGap, single)}, {}, nullptr,
       {TabStop("center", kBodyWidth / 2), TabStop("right", kBodyWidth)}},
      {kContents, "toc 1", {Spacing(0, 0, oneAndAHalf)}, {}, nullptr,
       {TabStop("right", kBodyWidth) + Element{"w:leader", "dot"}}},
      {kFigureCaption, "caption", {Align("center"), Spacing(kFigureCaptionAbove, kFigureCaptionBelow, oneAndAHalf)}, {}},
      {kTableContents, "Table Contents", {Align("left"), Spacing(0, 0, single)}, {}},
      {kTableHeading, "Table Heading", {Align("center"), Spacing(0, 0, single)}, {}},
      {kTableNumber, "Table Number", {Align("right"), Spacing(0, 0, single)}, {}},
      {kTitleKind, "Title Kind", {Align("center"), Spacing(kTitleKindTop, 0, single)}, {Size(kTitleKindPoints)}},
      {kTitle, "Title", {Align("center"), Spacing(kTitleTitleGap, 0, single)}, {{"w:b"}, Size(kTitlePoints)}},
      {kTitleFoot, "Title Foot", {Align("center"), Spacing(0, 0, single)}, {}},
      {kTitleHead, "Title Head", {Align("center"), Spacing(0, 0, single)}, {}},
      {kSpace, "Space", {Spacing(0, 0, single)}, {}},
      {kContentsHeading, "TOC Heading", {Align("center"), Spacing(0, kHeadingBelow, pitch)}, {{"w:b"}, Size(kHeadingPoints)}},
      {"Footer", "footer", {Align("center"), Spacing(0, 0, single)}, {}},
  };
  return WordXml("w:styles", [&](XmlWriter& w) {
    // The schema puts the defaults ahead of the styles. They carry the face, size and language, so
    // a style states only where it differs.
    w.Start("w:docDefaults", {});
    w.Start("w:rPrDefault", {});
    const QString face = OdtFace();
    TextProperties(w, {{"w:rFonts", "w:ascii", face, "w:hAnsi", face, "w:cs", face, "w:eastAsia", face},
                       Size(kTextPoints), {"w:szCs", "w:val", HalfPoints(kTextPoints)}, {"w:lang", "w:val", "ru-RU"}});
    w.writeEndElement();
    w.Start("w:pPrDefault", {});
    ParagraphProperties(w, {Spacing(0, 0, single)});
    w.writeEndElement();
    w.writeEndElement();
    // Normal sets nothing itself and passes the defaults on to the styles based on it.
    w.Start("w:style", {"w:type", "paragraph", "w:default", "1", "w:styleId", "Normal"});
    w.Empty("w:name", {"w:val", "Normal"});
    w.writeEndElement();
    for (const Style& s : styles) {
      w.Start("w:style", {"w:type", "paragraph", "w:styleId", s.id});
      // The children of w:style have a fixed order too: name, basedOn, next, qFormat, then the
      // paragraph and run properties.
      w.Empty("w:name", {"w:val", s.name});
      w.Empty("w:basedOn", {"w:val", "Normal"});
      if (s.next) w.Empty("w:next", {"w:val", s.next});
      w.Empty("w:qFormat", {});
      ParagraphProperties(w, s.paragraph, s.tabs);
      TextProperties(w, s.text);
      w.writeEndElement();
    }
    // The default table style is empty, so borders and cell margins come from each table's own
    // properties.
    w.Start("w:style", {"w:type", "table", "w:default", "1", "w:styleId", "TableNormal"});
    w.Empty("w:name", {"w:val", "Normal Table"});
    w.writeEndElement();
  });
}

// The "2" is only the field's stored result, shown until the word processor works out the page
// number. The style id "Footer" is the literal from the table in DocxStyles.
QByteArray DocxFooter() {
  return WordXml("w:ftr", [](XmlWriter& w) {
    w.Start("w:p", {});
    ParagraphProperties(w, {{"w:pStyle", "w:val", "Footer"}});
    w.Start("w:fldSimple", {"w:instr", " PAGE "});
    w.Start("w:r", {});
    w.TextElement("w:t", "2");
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
  });
}

QByteArray DocxSettings() {
  return WordXml("w:settings", [](XmlWriter& w) {
    // Word reads the settings only in their fixed order: the tab stop comes first.
    w.Empty("w:defaultTabStop", {"w:val", Twips(kIndent)});
    // The contents' page references are brought up to date as the document opens.
    w.Empty("w:updateFields", {"w:val", "true"});
    // Without this setting Word opens the document in compatibility mode.
    w.Start("w:compat", {});
    w.Empty("w:compatSetting", {"w:name", "compatibilityMode", "w:uri", "http://schemas.microsoft.com/office/word",
                                 "w:val", "15"});
    w.writeEndElement();
  });
}

// A Default covers parts by their extension, which is enough for relationships and pictures. The
// other parts are all .xml with differing types, so each needs an Override with its path from the
// package root; a part added to the package needs one as well.
QByteArray DocxContentTypes() {
  return Xml("Types", {{"", "http://schemas.openxmlformats.org/package/2006/content-types"}}, [](XmlWriter& w) {
    w.Empty("Default", {"Extension", "rels", "ContentType", "application/vnd.openxmlformats-package.relationships+xml"});
    w.Empty("Default", {"Extension", "xml", "ContentType", "application/xml"});
    w.Empty("Default", {"Extension", "png", "ContentType", "image/png"});
    const QString word = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.");
    for (const auto& [part, type] : {std::pair{"/word/document.xml", "document.main+xml"}, {"/word/styles.xml", "styles+xml"},
                                     {"/word/settings.xml", "settings+xml"}, {"/word/footer1.xml", "footer+xml"}})
      w.Empty("Override", {"PartName", part, "ContentType", word + type});
    w.Empty("Override", {"PartName", "/docProps/core.xml", "ContentType",
                          "application/vnd.openxmlformats-package.core-properties+xml"});
  });
}

// Targets here are relative to the package root.
QByteArray DocxPackageRelations() {
  return Xml("Relationships", {{"", kPackageRelations}}, [](XmlWriter& w) {
    w.Empty("Relationship", {"Id", "rIdDocument", "Type", kOfficeRelation + "officeDocument", "Target", "word/document.xml"});
    // The core properties' type belongs to the package's relationships rather than the office
    // document's, so kOfficeRelation does not fit and it is written out.
    w.Empty("Relationship", {"Id", "rIdCore", "Type",
                              "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
                              "Target", "docProps/core.xml"});
  });
}

// Targets are relative to word/, where document.xml lies.
QByteArray DocxDocumentRelations(int pictures) {
  return Xml("Relationships", {{"", kPackageRelations}}, [pictures](XmlWriter& w) {
    w.Empty("Relationship", {"Id", "rIdStyles", "Type", kOfficeRelation + "styles", "Target", "styles.xml"});
    w.Empty("Relationship", {"Id", "rIdSettings", "Type", kOfficeRelation + "settings", "Target", "settings.xml"});
    w.Empty("Relationship", {"Id", kFooterId, "Type", kOfficeRelation + "footer", "Target", "footer1.xml"});
    // Numbering starts at 1, as in the drawings' references and the zip entries: 2 pictures give
    // rIdImage1 for media/image1.png and rIdImage2 for media/image2.png, and 0 gives none.
    for (int i = 1; i <= pictures; ++i)
      w.Empty("Relationship", {"Id", QStringLiteral("rIdImage%1").arg(i), "Type", kOfficeRelation + "image", "Target",
                                QStringLiteral("media/image%1.png").arg(i)});
  });
}

// Capturing `c` by reference holds because Xml runs the callback before it returns.
QByteArray DocxCore(const ReportContent& c) {
  return Xml("cp:coreProperties",
             {{"cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties"},
              {"dc", "http://purl.org/dc/elements/1.1/"},
              {"dcterms", "http://purl.org/dc/terms/"},
              {"xsi", "http://www.w3.org/2001/XMLSchema-instance"}},
             [&c](XmlWriter& w) {
               w.TextElement("dc:title", c.title);
               w.TextElement("dc:subject", c.kind);
               // An author left empty gets no element, rather than an empty creator.
               if (!c.student.author.isEmpty()) w.TextElement("dc:creator", c.student.author);
               w.TextElement("dc:language", "ru-RU");
               w.Start("dcterms:created", {"xsi:type", "dcterms:W3CDTF"});
               // Converted to UTC, the time is written with a closing Z: 15:00 at three hours
               // ahead becomes 12:00:00Z. The xsi:type above is required on this element.
               w.writeCharacters(c.when.toUTC().toString(Qt::ISODate));
               w.writeEndElement();
             });
}

}  // namespace rgr
