// A report's content as PDF: the title page drawn as it stands, the rest laid out as a
// text document over numbered pages.
#pragma once

#include <QByteArray>

namespace rgr {

struct ReportContent;

QByteArray PdfOf(const ReportContent& content);

}  // namespace rgr
