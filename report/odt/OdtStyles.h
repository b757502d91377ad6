// The ODT's styles.xml: the report's face, its named paragraph styles (a word
// processor's own names where it has one, so that its navigator and table of contents
// take "Heading 1" as a heading), and the A4 page with the page number in the footer,
// its first page, the title page, without one.
#pragma once

#include <QByteArray>

namespace rgr {

// The names content.xml refers to.
namespace odt {
inline constexpr char kText[] = "Text_20_body", kHeading[] = "Heading_20_1", kTableCaption[] = "Table_20_Caption",
                      kFigure[] = "Figure_20_Body", kFigureCaption[] = "Figure", kTableContents[] = "Table_20_Contents",
                      kTableHeading[] = "Table_20_Heading", kTableNumber[] = "Table_20_Number",
                      kTitleKind[] = "Title_20_Kind", kTitle[] = "Title", kTitleFoot[] = "Title_20_Foot", kTitleHead[] = "Title_20_Head",
                      kContentsHeading[] = "Contents_20_Heading", kContents[] = "Contents_20_1",
                      kFirstPage[] = "First_20_Page", kPage[] = "Standard", kFormula[] = "Formula";
}  // namespace odt

QByteArray OdtStyles();

}  // namespace rgr
