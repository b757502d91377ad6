// The title page's fields, kept between sessions in the platform's settings (on Linux
// ~/.config/trapezoidtab/rgr.conf): a student's report's in the group "report", the
// class's reports' in a group of their own.
#pragma once

#include <QString>

#include "report/content/TitleBlock.h"

namespace rgr {

inline const QString kReportGroup = QStringLiteral("report");

TitleBlock StoredTitleBlock(const QString& group = kReportGroup);
void StoreTitleBlock(const TitleBlock& block, const QString& group = kReportGroup);

}  // namespace rgr
