#include "Report.h"

#include "OdtReport.h"
#include "PdfReport.h"
#include "ReportContent.h"
#include "platform/SaveFile.h"

namespace rgr {

QByteArray ReportPdf(const ReportParts& parts) { return PdfOf(ContentOf(parts)); }

QByteArray ReportOdt(const ReportParts& parts) { return OdtOf(ContentOf(parts)); }

void SaveReport(const QString& path, const ReportParts& parts, bool odt) {
  const QByteArray report = odt ? ReportOdt(parts) : ReportPdf(parts);
  if (report.isEmpty()) throw SaveError(path, QStringLiteral("не удалось подготовить отчёт"));
  SaveFile(path, report);
}

}  // namespace rgr
