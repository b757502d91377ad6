// The report of one run, in Russian, laid out as written works are handed in, drawn
// from its record alone: a title page with the work's title, the student's block, the
// date of the run and the program's version; then numbered sections: the task and its
// formulas, the ten entries as the run read them, how it ended with its box and
// integral, its passes (table, exact value and plot), the function table and the curves
// it drew. A run that failed, was refused or cancelled shows what it produced before it
// ended. Tables never break a number or a word: their columns are measured, a long one
// repeats its header row on each page, one too wide for the page is set smaller and
// then split into parts that repeat its first column. Pages are numbered at the bottom
// centre, the title page counted but not numbered. PDF keeps the plots as vector
// drawings; ODT, for editing in a word processor, has heading styles, real tables with
// header rows and the plots as pictures.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include "TitleBlock.h"

namespace rgr {

struct RunRecord;

struct ReportParts {
  TitleBlock student;
  QList<QImage> formulas;  // typeset for printing: three pixels a point
  const RunRecord& run;
};

QByteArray ReportPdf(const ReportParts& parts);
QByteArray ReportOdt(const ReportParts& parts);

// The report as ODT or PDF into `path`, whole or not at all; throws SaveError.
void SaveReport(const QString& path, const ReportParts& parts, bool odt);

}  // namespace rgr
