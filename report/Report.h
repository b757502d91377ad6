// The report of one run, in Russian, laid out as written works are handed in, drawn
// from its record alone: a title page with the work's title and the student's block;
// then numbered sections: the task and its numbered formulas (equations a word
// processor edits, vector drawings in the PDF), the ten entries as the run read them, how it ended with its box and
// integral, its passes (table, exact value and plot), the function table and the curves
// it drew. A run that failed, was refused or cancelled shows what it produced before it
// ended. Tables never break a number or a word: their columns are measured, a long one
// repeats its header row on each page, one too wide for the page is set smaller and
// then split into parts that repeat its first column. Pages are numbered at the bottom
// centre, the title page counted but not numbered. PDF keeps the plots as vector
// drawings; ODT and DOCX, for editing in a word processor, have heading styles, real
// tables with header rows and the plots as pictures. All three are laid out from one
// content with the same lengths, and cut their tables where the PDF's pages do.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "report/content/ReportParts.h"

namespace rgr {


enum class ReportFormat { Pdf, Odt, Docx };
// "pdf", "odt", "docx": the format's file extension, and the format of one.
QString ExtensionOf(ReportFormat format);
std::optional<ReportFormat> ReportFormatOf(const QString& extension);

QByteArray ReportPdf(const ReportParts& parts);
QByteArray ReportOdt(const ReportParts& parts);
QByteArray ReportDocx(const ReportParts& parts);
QByteArray ReportIn(ReportFormat format, const ReportParts& parts);

// The report in `format` into `path`, whole or not at all; throws SaveError.
void SaveReport(const QString& path, const ReportParts& parts, ReportFormat format);

}  // namespace rgr
