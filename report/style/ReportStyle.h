// The page every report is laid out on, as written works are handed in: A4, margins of
// 30 mm left, 15 mm right and 20 mm at top and bottom, a serif face with the metrics of
// Times New Roman (its digits all of one width), 12 points for the text at one and a
// half lines, headings of 14 points, paragraphs indented 1.25 cm. PDF, ODT and DOCX
// take every length from here, so that their pages break alike.
#pragma once

#include <QString>
#include <QtGui/qtguiglobal.h>

// Qt's own default resolution, the one its text documents lay out in when no device is
// given: the pages are set at it so that their lengths come out as Qt measures them.
Q_GUI_EXPORT int qt_defaultDpiY();

namespace rgr::page {

inline constexpr double kPointsPerMm = 72 / 25.4;
inline constexpr double kWidth = 210 * kPointsPerMm, kHeight = 297 * kPointsPerMm;
inline constexpr double kLeft = 30 * kPointsPerMm, kRight = 15 * kPointsPerMm;
inline constexpr double kTop = 20 * kPointsPerMm, kBottom = 20 * kPointsPerMm;
inline constexpr double kBodyWidth = kWidth - kLeft - kRight, kBodyHeight = kHeight - kTop - kBottom;
inline constexpr double kIndent = 12.5 * kPointsPerMm;

inline constexpr double kTextPoints = 12;
inline constexpr double kHeadingPoints = 14;
// A face's single line is this much of its size, as word processors set it: 13.8
// points at 12. The text stands at one and a half of them.
inline constexpr double kSingleLine = 1.15;
inline constexpr int kLineHeightPercent = 150;
inline constexpr double kLinePitch = kLineHeightPercent / 100.0 * kSingleLine * kTextPoints;

// Above and below a heading.
inline constexpr double kHeadingAbove = 12, kHeadingBelow = 6;
// Above a table's caption, between it and its table, and below the table.
inline constexpr double kTableCaptionAbove = 8, kTableCaptionBelow = 2, kTableBelow = 10;
// Above and below a figure's picture, and its caption's below it.
inline constexpr double kFigureAbove = 6, kFigureBelow = 6, kFigureCaptionAbove = 4, kFigureCaptionBelow = 8;
// A blank line above and below a numbered formula.
inline constexpr double kFormulaGap = kLinePitch;
// The blank margin round a formula's picture, which keeps its limits inside the frame.
inline constexpr double kFormulaMargin = 1;
// Between the text and the page number below it.
inline constexpr double kFooterGap = 4;
// Where a DOCX page's footer, the number, stands in the bottom margin, and its header,
// empty, in the top one: halfway, as the PDF centres its number there.
inline constexpr double kFooterFromEdge = kBottom / 2, kHeaderFromEdge = kTop / 2;
// The height the body's text runs in on a page: an OpenDocument page keeps its footer,
// the number's line and its gap, inside the bottom margin, and the PDF's pages hold
// no more than the word processor's, so that they break alike.
inline constexpr double kFlowHeight = kBodyHeight - kSingleLine * kTextPoints - kFooterGap;

// A table's rules, and its cells' padding each side of their text.
inline constexpr double kRule = 0.5, kCellPadding = 3;

// A figure is as wide as the text and this much of its width high; fitted to what its
// page has left, no lower than the least.
inline constexpr double kFigureAspect = 0.58, kFigureAspectLeast = 0.35;

// The title page: the kind of work 70 mm below the top, in 14 points, the title 10 mm
// below it in 16 bold; the block of the student's fields this far below the title, at
// the right, this share of the text's width, its labels in a column this wide.
inline constexpr double kTitleKindTop = 70 * kPointsPerMm, kTitleTitleGap = 10 * kPointsPerMm;
inline constexpr double kTitleKindPoints = 14, kTitlePoints = 16;
inline constexpr double kTitleBlockShare = 0.58;
inline constexpr double kTitleLabelWidth = 32 * kPointsPerMm;
inline constexpr double kTitleBlockGap = 60 * kPointsPerMm;

// The face the PDF embeds and the tables are measured in; the ODT names the face whose
// metrics it shares, which a word processor without it replaces by this one.
inline QString Face() { return QStringLiteral("Liberation Serif"); }
inline QString OdtFace() { return QStringLiteral("Times New Roman"); }

}  // namespace rgr::page
