// What a report says, before it is laid out as PDF, ODT or DOCX: the title page, then
// numbered sections of paragraphs, formulas (numbered at the right edge), tables
// (numbered, their captions above) and figures (numbered, their captions below). Each
// format is written from one of these, so they say the same in the same order.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

#include "report/math/MathTree.h"
#include "packaging/Drawing.h"
#include "TextRuns.h"
#include "TitleBlock.h"

namespace rgr {

struct ReportParts;

struct ReportHeading {
  QString text;  // numbered: "2 Исходные данные"
};
struct ReportParagraph {
  TextRuns runs;
  // A formula's «где», which names its symbols, starts at the margin.
  bool indented = true;
  // Kept on the page of what follows it, as a table's key's lead line is.
  bool keepWithNext = false;
};
// A formula on a line of its own, centred, its number in brackets at the right edge.
struct ReportFormula {
  int number;
  Math math;
  QString Number() const;  // "(1)"
};
struct ReportTable {
  int number;
  QString title;
  QStringList header;
  QList<QStringList> rows;
  int stub = 1;  // leading columns that name a row: left-aligned, and repeated in each part

  // Its mathematics marked, as the prose's is (TextRuns.h).
  TextRuns CaptionRuns() const;
  QString Caption() const;       // "Таблица 2 — Проходы интеграла"
  QString Continued() const;     // "Продолжение таблицы 2"
};
struct ReportFigure {
  int number;
  QString title;
  Drawing draw;
  TextRuns CaptionRuns() const;
  QString Caption() const;  // "Рисунок 1 — …"
};
using ReportBlock = std::variant<ReportHeading, ReportParagraph, ReportFormula, ReportTable, ReportFigure>;

struct ReportContent {
  QString kind;    // of work, above the title
  QString title;   // the work's, also the document's
  TitleBlock student;
  QDateTime when;   // of the run
  QString program; // name and version
  std::vector<ReportBlock> blocks;

  // The title page's top lines: the organisation, department and discipline given.
  QStringList Head() const;
  // The title page's foot: the city, if given, and the year of the run.
  QString Foot() const;
  // The title page's block, label and value, in order.
  QList<std::pair<QString, QString>> StudentFields() const;
  // The sections a student writes in a word processor's document, empty, before and
  // after the program's; each, and the program's first, starts a page. Like the
  // contents' title, they are structural headings: capitals, centred, unnumbered.
  static QString Introduction() { return QStringLiteral("ВВЕДЕНИЕ"); }
  static QString Conclusion() { return QStringLiteral("ЗАКЛЮЧЕНИЕ"); }
  static QString ContentsTitle() { return QStringLiteral("СОДЕРЖАНИЕ"); }
  // The word processors' contents, each heading with the page it stands on there: the
  // introduction, the program's sections on the PDF's pages (`headingPages`, of the
  // PDF's `pages`) after the contents and the introduction, each a page, and the
  // conclusion after them.
  QList<std::pair<QString, int>> Contents(const QList<int>& headingPages, int pages) const;
  // The title page's lengths in points, the same in each format: above the kind of work
  // (its top lines taken from its 70 mm), and between the block and the foot, which
  // brings the foot to the page's last line.
  double KindGap() const;
  double FootGap() const;
};

ReportContent ContentOf(const ReportParts& parts);

}  // namespace rgr
