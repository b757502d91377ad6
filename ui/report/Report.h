// The report of one run, in Russian on A4, drawn from its record alone: the window's
// caption, the date and time of the run with the program's name and version, how the
// run ended, the two formulas, the ten entries as the run read them with their labels,
// its box and integral, its passes (table, plot and exact value), the function table
// and the curves it drew. A run that failed, was refused or cancelled shows what it
// produced before it ended. PDF keeps the plots as vector drawings; ODT, for editing in
// a word processor, has real tables and the plots as embedded pictures.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace rgr {

struct RunRecord;

struct ReportParts {
  QString title;           // the window's caption
  QList<QImage> formulas;  // typeset for printing: three pixels a point
  const RunRecord& run;
};

QByteArray ReportPdf(const ReportParts& parts);
QByteArray ReportOdt(const ReportParts& parts);

// The report as ODT or PDF into `path`, whole or not at all; throws SaveError.
void SaveReport(const QString& path, const ReportParts& parts, bool odt);

}  // namespace rgr
