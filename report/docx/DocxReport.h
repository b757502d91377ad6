// A report's content as Office Open XML (.docx), the format most universities ask a
// written work in: the page with its own margins of 30, 15, 20 and 20 mm and the page
// number in the footer, inside the bottom margin; the title page counted but not
// numbered; headings in "heading 1" with their outline level, tables with their header
// rows repeated on each page, the figures and formulas as pictures, the work's title and
// author in its core properties.
#pragma once

#include <QByteArray>

#include "report/layout/BodyPages.h"

namespace rgr {

struct ReportContent;

// Empty if it could not be written.
// `pages`: what the PDF\'s pages made of its body.
QByteArray DocxOf(const ReportContent& content, const BodyPages& pages);

}  // namespace rgr
