/*
 * Fills a table of paragraph styles from the page constants and writes the whole part in one pass:
 * the face, the default style and the table's styles, then the page layout, then the master pages
 * that use it. The parts are tied together by name alone: the face, "Standard", "A4" and "Footer"
 * are each defined in one call and referred to in another, so a rename has to reach both. Each
 * Start here is paired with a writeEndElement, and the nesting rests on their order.
 */
#include "OdtStyles.h"

#include "OdfPart.h"
#include "report/style/ReportStyle.h"

namespace rgr {

namespace {

using namespace page;

// One row of the table in OdtStyles. Members with a default can be left off the end of a row, so a
// row that sets `tabs` has to spell out `next` and `outline` before it.
struct ParagraphStyle {
  // The name other elements refer to, in which OpenDocument writes a space as _20_, its
  // hexadecimal code: "Heading_20_1" is displayed as "Heading 1".
  const char* name;
  const char* displayName;
  QStringList paragraph, text;  // properties, name and value in turn
  // The style of the paragraph begun after one of this style. Null leaves the attribute out, and
  // the same style then goes on.
  const char* next = nullptr;
  // Zero writes no outline level and so leaves the style out of the document's outline.
  int outline = 0;
  QList<QStringList> tabs = {};  // each tab stop's attributes, name and value in turn
};

// `position` is in points. The type says how the text after the tab stands at it: a "center" stop
// at half the body's width centres that text on the line.
QStringList TabStop(const char* type, double position) {
  return {"style:position", Points(position), "style:type", type};
}

// Writes only what a row sets; whatever it leaves empty is inherited from "Standard", the parent
// given to each row.
void Write(XmlWriter& w, const ParagraphStyle& s) {
  QStringList attributes{"style:name", s.name, "style:display-name", s.displayName, "style:family", "paragraph",
                         "style:parent-style-name", "Standard"};
  if (s.next) attributes << "style:next-style-name" << s.next;
  if (s.outline) attributes << "style:default-outline-level" << QString::number(s.outline);
  w.Start("style:style", attributes);
  // Tab stops are children of the paragraph properties, so with stops that element has to be
  // opened and closed around them; without stops an empty element will do, and with no properties
  // either, none is written.
  if (!s.tabs.isEmpty()) {
    w.Start("style:paragraph-properties", s.paragraph);
    w.Start("style:tab-stops", {});
    for (const QStringList& tab : s.tabs) w.Empty("style:tab-stop", tab);
    w.writeEndElement();
    w.writeEndElement();
  } else if (!s.paragraph.isEmpty()) {
    w.Empty("style:paragraph-properties", s.paragraph);
  }
  // Text properties come after paragraph properties, the order the OpenDocument schema sets for a
  // style.
  if (!s.text.isEmpty()) w.Empty("style:text-properties", s.text);
  w.writeEndElement();
}

}  // namespace

QByteArray OdtStyles() {
  const QString line = QString::number(kLineHeightPercent) + '%';
  // A heading's 14 points keep the text's pitch, as in the PDF.
  const QString pitch = Points(kLinePitch);
  const QString indent = Points(kIndent);
  // Holds a paragraph on the same page as the one that follows it: a heading with its text, a
  // table's caption with the table, a figure with the caption below it.
  const QStringList keep{"fo:keep-with-next", "always"};
  // Rows that add `keep` name QStringList outright, since a bare braced list cannot be an operand
  // of +.
  const ParagraphStyle styles[] = {
      {odt::kText, "Text body",
       {"fo:text-align", "justify", "fo:text-indent", indent, "fo:line-height", line, "fo:keep-together", "always",
        "fo:widows", "2", "fo:orphans", "2"},
       {}},
      {odt::kHeading, "Heading 1",
       QStringList{"fo:text-indent", indent, "fo:line-height", pitch, "fo:margin-top", Points(kHeadingAbove),
                   "fo:margin-bottom", Points(kHeadingBelow)} + keep,
       {"fo:font-size", Points(kHeadingPoints), "fo:font-weight", "bold"}, odt::kText, 1},
      {odt::kTableCaption, "Table Caption",
       QStringList{"fo:line-height", line, "fo:margin-top", Points(kTableCaptionAbove), "fo:margin-bottom",
                   Points(kTableCaptionBelow)} + keep, {}},
      {odt::kFigure, "Figure Body", QStringList{"fo:text-align", "center", "fo:margin-top", Points(kFigureAbove), "fo:margin-bottom",
                   Points(kFigureBelow)} + keep, {}},
      // A formula centred, its number at the right edge.
      {odt::kFormula, "Formula",
       {"fo:margin-top", Points(kFormulaGap), "fo:margin-bottom", Points(kFormulaGap), "fo:keep-together", "always"}, {},
       nullptr, 0,
       {TabStop("center", kBodyWidth / 2), TabStop("right", kBodyWidth)}},
      {odt::kFigureCaption, "Figure",
       {"fo:text-align", "center", "fo:line-height", line, "fo:margin-top", Points(kFigureCaptionAbove),
        "fo:margin-bottom", Points(kFigureCaptionBelow)}, {}},
      {odt::kTableContents, "Table Contents", {"fo:text-align", "start"}, {}},
      {odt::kTableHeading, "Table Heading", {"fo:text-align", "center"}, {}},
      {odt::kTableNumber, "Table Number", {"fo:text-align", "end"}, {}},
      {odt::kTitleKind, "Title Kind", {"fo:text-align", "center", "fo:margin-top", Points(kTitleKindTop)},
       {"fo:font-size", Points(kTitleKindPoints)}},
      {odt::kTitle, "Title", {"fo:text-align", "center", "fo:margin-top", Points(kTitleTitleGap)},
       {"fo:font-size", Points(kTitlePoints), "fo:font-weight", "bold"}},
      {odt::kTitleFoot, "Title Foot", {"fo:text-align", "center"}, {}},
      {odt::kTitleHead, "Title Head", {"fo:text-align", "center"}, {}},
      {odt::kContentsHeading, "Contents Heading", {"fo:text-align", "center", "fo:line-height", pitch,
                                                   "fo:margin-bottom", Points(kHeadingBelow)},
       {"fo:font-size", Points(kHeadingPoints), "fo:font-weight", "bold"}},
      {odt::kContents, "Contents 1", {"fo:line-height", line}, {}, nullptr, 0,
       {TabStop("right", kBodyWidth) + QStringList{"style:leader-style", "dotted", "style:leader-text", "."}}},
      {"Footer", "Footer", {"fo:text-align", "center", "fo:line-height", "100%"}, {}},
  };

  XmlWriter w = OdfPart("office:document-styles");
  w.Start("office:font-face-decls", {});
  // The family is quoted within the attribute, as a face's name may contain spaces; the unquoted
  // style:name is what style:font-name refers to below.
  w.Empty("style:font-face", {"style:name", OdtFace(), "svg:font-family", "'" + OdtFace() + "'",
                               "style:font-family-generic", "roman", "style:font-pitch", "variable"});
  w.writeEndElement();

  w.Start("office:styles", {});
  w.Start("style:default-style", {"style:family", "paragraph"});
  w.Empty("style:paragraph-properties", {"style:writing-mode", "lr-tb"});
  w.Empty("style:text-properties", {"style:font-name", OdtFace(), "fo:font-size", Points(kTextPoints),
                                     "fo:language", "ru", "fo:country", "RU", "fo:hyphenate", "false"});
  w.writeEndElement();
  // Sets nothing itself, so a style derived from it falls back on the default style's face, size
  // and language.
  w.Empty("style:style", {"style:name", "Standard", "style:family", "paragraph", "style:class", "text"});
  for (const ParagraphStyle& s : styles) Write(w, s);
  w.writeEndElement();

  // The schema wants the styles, the automatic styles and the master styles in this order.
  w.Start("office:automatic-styles", {});
  w.Start("style:page-layout", {"style:name", "A4"});
  // The page's own margins are the ones a teacher checks in the page's settings; the
  // footer, which an OpenDocument page keeps inside them, is as low as a line of it.
  w.Empty("style:page-layout-properties",
        {"fo:page-width", Points(kWidth), "fo:page-height", Points(kHeight), "style:print-orientation", "portrait",
         "fo:margin-top", Points(kTop), "fo:margin-bottom", Points(kBottom), "fo:margin-left", Points(kLeft),
         "fo:margin-right", Points(kRight)});
  w.Start("style:footer-style", {});
  // With no minimum height the footer takes only what its line needs, and with dynamic spacing off
  // the gap above it stays at kFooterGap.
  w.Empty("style:header-footer-properties", {"fo:min-height", "0pt", "fo:margin-top", Points(kFooterGap),
                                              "style:dynamic-spacing", "false"});
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndElement();

  w.Start("office:master-styles", {});
  // kPage is "Standard" too, but it names a master page here; it does not clash with the paragraph
  // style of that name.
  w.Start("style:master-page", {"style:name", odt::kPage, "style:page-layout-name", "A4"});
  w.Start("style:footer", {});
  w.Start("text:p", {"text:style-name", "Footer"});
  // A field, which the word processor fills with the number of the page it stands on.
  w.Empty("text:page-number", {"text:select-page", "current"});
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndElement();
  // Having no footer element, this page shows no number. The next-style name hands over to kPage
  // at the following page, and the shared layout keeps the margins equal.
  w.Empty("style:master-page", {"style:name", odt::kFirstPage, "style:display-name", "First Page",
                                 "style:page-layout-name", "A4", "style:next-style-name", odt::kPage});
  w.writeEndElement();
  return w.Bytes();
}

}  // namespace rgr
