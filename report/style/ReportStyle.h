// The page every report is laid out on, as written works are handed in: A4, margins of
// 30 mm left, 15 mm right and 20 mm at top and bottom, a serif face with the metrics of
// Times New Roman (its digits all of one width), 12 points for the text at one and a
// half lines, headings of 14 points, paragraphs indented 1.25 cm. PDF, ODT and DOCX
// take these same lengths, so that their pages break alike.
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
// One and a half lines of 12 points as word processors set them: the face's line is
// 1.15 of its size, 13.8 points.
inline constexpr int kLineHeightPercent = 150;
inline constexpr double kLinePitch = 1.5 * 1.15 * kTextPoints;
// Around a heading, a table's caption and a figure.
inline constexpr double kHeadingAbove = 12, kHeadingBelow = 6;
// A figure is as wide as the text and this much of its width high.
inline constexpr double kFigureAspect = 0.58;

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
