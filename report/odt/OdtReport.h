// A report's content as OpenDocument Text, for editing in a word processor: the title
// page on a page of its own style without a number, headings in "Heading 1", tables with
// their header rows marked as such, the figures and formulas as pictures, and the title
// and author in the document's metadata.
#pragma once

#include <QByteArray>

#include "report/layout/BodyPages.h"

namespace rgr {

struct ReportContent;

// Empty if it could not be written.
// `pages`: what the PDF\'s pages made of its body.
QByteArray OdtOf(const ReportContent& content, const BodyPages& pages);

}  // namespace rgr
