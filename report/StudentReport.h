// A student's report among a class's: its title block from the variant's own columns,
// the class's block standing in where a column is missing or empty, and its file in the
// reports' folder, named as ReportNames.h names it.
#pragma once

#include <QString>
#include <string>

#include "Report.h"
#include "report/content/TitleBlock.h"
#include "classwork/variants/VariantsFile.h"

namespace rgr {

TitleBlock StudentTitleBlock(const Variant& variant, const TitleBlock& forClass);

QString StudentReportPath(const QString& folder, const std::u16string& name, ReportFormat format);

}  // namespace rgr
