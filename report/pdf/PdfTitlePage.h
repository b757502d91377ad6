// The report's title page on the PDF's first page, drawn as it stands: the organisation,
// department and discipline at the top, the kind of work and its title centred in the
// upper half, the student's block at the right, a line to fill in by hand for each
// empty field, and the city and the year at the foot. Counted as page 1, it carries no
// number.
#pragma once

class QPainter;

namespace rgr {

struct ReportContent;

// `u`: the painter's units a point.
void DrawTitlePage(QPainter& painter, const ReportContent& content, double u);

}  // namespace rgr
