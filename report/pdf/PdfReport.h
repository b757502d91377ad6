// A report's content as PDF: the title page drawn as it stands, the rest laid out as a
// text document over numbered pages.
#pragma once

#include <QByteArray>

#include "report/layout/BodyPages.h"

namespace rgr {

struct ReportContent;

// `pages`: what the PDF\'s pages made of its body.
QByteArray PdfOf(const ReportContent& content, const BodyPages& pages);

}  // namespace rgr
