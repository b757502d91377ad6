/*
 * Builds a report in one of three formats and saves it. Each builder makes the content from the
 * parts, lays out the body from that content and hands both to the writer of its format, so the
 * formats differ only in the last step. Saving builds the whole report in memory before the file
 * is touched.
 */
#include "Report.h"

#include "report/docx/DocxReport.h"
#include "report/odt/OdtReport.h"
#include "report/layout/PdfBody.h"
#include "report/pdf/PdfReport.h"
#include "report/content/ReportContent.h"
#include "packages/PackagesModule.h"
#include "platform/SaveFile.h"

namespace rgr {

namespace {
const char* const kExtensions[] = {"pdf", "odt", "docx"};  // in the order of ReportFormat
}

// The enum's value is the index, so a new format needs its extension at the same place in the
// array.
QString ExtensionOf(ReportFormat format) { return QLatin1String(kExtensions[int(format)]); }

// The match is exact: "pdf" is found, while "PDF" and ".pdf" give nullopt.
std::optional<ReportFormat> ReportFormatOf(const QString& extension) {
  for (int i = 0; i < int(std::size(kExtensions)); ++i)
    if (extension == QLatin1String(kExtensions[i])) return ReportFormat(i);
  return std::nullopt;
}

QByteArray ReportPdf(const ReportParts& parts) {
  const ReportContent content = ContentOf(parts);
  return PdfOf(content, LayOutBody(content));
}

QByteArray ReportOdt(const ReportParts& parts) {
  const ReportContent content = ContentOf(parts);
  return OdtOf(content, LayOutBody(content));
}

QByteArray ReportDocx(const ReportParts& parts) {
  const ReportContent content = ContentOf(parts);
  return DocxOf(content, LayOutBody(content));
}

QByteArray ReportIn(ReportFormat format, const ReportParts& parts) {
  switch (format) {
    case ReportFormat::Pdf: return ReportPdf(parts);
    case ReportFormat::Odt: return ReportOdt(parts);
    case ReportFormat::Docx: return ReportDocx(parts);
  }
  return {};
}

void SaveReport(const QString& path, const ReportParts& parts, ReportFormat format) {
  QByteArray report;
  // Missing packages become a SaveError with their reason, so the caller has the path too; other
  // exceptions pass through unchanged.
  try {
    report = ReportIn(format, parts);
  } catch (const PackagesMissing& missing) {
    throw SaveError(path, missing.Reason());
  }
  // An empty result means failure and is stopped here, before it could replace an existing file
  // with nothing.
  if (report.isEmpty()) throw SaveError(path, QStringLiteral("не удалось подготовить отчёт"));
  SaveFile(path, report);
}

}  // namespace rgr
