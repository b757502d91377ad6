// The report of the last run, in Russian on A4: the window's caption, the date and time
// of the run with the program's name and version, the two formulas, the ten entries as
// the run read them with their labels, the message it ended with, the integral, the
// passes (table, plot and exact value), the function table as the grid shows it, and
// the chart. A run that ended in an error box is reported with what it produced before
// the fault, and says so. PDF keeps the plots as vector drawings; ODT, for editing in a
// word processor, has real tables and the plots as embedded pictures.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace rgr {

class Chart;
class PassLog;

// What a run left that the report tells.
struct RunRecord {
  QDateTime when;
  QStringList labels, entries;  // the ten entries' labels and texts, as read
  bool failed = false;          // it ended in the error box
  QString message;              // the text of its box
  QString integral;             // the integral field's text it set, or empty
  QList<QStringList> grid;      // the function table's cells as the grid shows them
};

struct ReportParts {
  QString title;           // the window's caption
  QList<QImage> formulas;  // typeset for printing: three pixels a point
  const RunRecord& run;
  const PassLog& passes;
  Chart& chart;
};

QByteArray ReportPdf(const ReportParts& parts);
QByteArray ReportOdt(const ReportParts& parts);

// The report as ODT or PDF into `path`, whole or not at all; throws SaveError.
void SaveReport(const QString& path, const ReportParts& parts, bool odt);

}  // namespace rgr
