// The parts of a WordprocessingML package around its document.xml: the styles (Word's
// own built-in names where it has one, "heading 1" with its outline level, so that a
// word processor shows them in its own language and its navigator and table of
// contents take them), the footer with the page number, the settings, the content
// types and the relationships, and the core properties naming the work and its author.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace rgr {

class XmlWriter;

struct ReportContent;

namespace docx {
// The names document.xml refers to.
inline constexpr char kText[] = "BodyText", kHeading[] = "Heading1", kTableCaption[] = "TableCaption",
                      kFigure[] = "FigureBody", kFigureCaption[] = "Caption", kTableContents[] = "TableContents",
                      kTableHeading[] = "TableHeading", kTableNumber[] = "TableNumber", kTitleKind[] = "TitleKind",
                      kTitle[] = "Title", kTitleFoot[] = "TitleFoot", kTitleHead[] = "TitleHead", kSpace[] = "Space",
                      kContentsHeading[] = "TOCHeading", kFormula[] = "Formula",
                      kContents[] = "TOC1";
inline constexpr char kFooterId[] = "rIdFooter";
inline constexpr char kMain[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr char kRelations[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Lengths as WordprocessingML writes them.
QString Twips(double points);
QString HalfPoints(double points);

using Element = QStringList;  // an empty element: its name, then its attributes' names and values in turn

// <w:pPr> with `properties` and the tab stops (each a <w:tab>'s attributes), nothing if
// both are empty. Word opens no document whose properties stand out of the order it
// requires, so they are written in that order, whatever order they are given in. A
// `mark` above 0 sizes the paragraph's mark, which sets an empty paragraph's height.
void ParagraphProperties(XmlWriter& w, QList<Element> properties, const QList<Element>& tabs = {},
                         double mark = 0);
}  // namespace docx

QByteArray DocxStyles();
QByteArray DocxFooter();
QByteArray DocxSettings();
QByteArray DocxContentTypes();
QByteArray DocxPackageRelations();
// The document's relationships: its styles, settings and footer, and each picture
// "media/imageN.png" as "rIdImageN".
QByteArray DocxDocumentRelations(int pictures);
QByteArray DocxCore(const ReportContent& content);

}  // namespace rgr
