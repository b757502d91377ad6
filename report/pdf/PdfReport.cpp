/*
 * Paints the report into memory through Qt's PDF writer, then has WithFacts add the facts to the
 * finished bytes. The title page takes the page the writer starts on, and each page of the body
 * follows on a new one, cut from a single tall document. Painter and writer live in an inner scope
 * because the file is complete only once both are destroyed, the painter first.
 */
#include "PdfReport.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "PdfAuthor.h"
#include "report/layout/PdfBody.h"
#include "PdfTitlePage.h"
#include "report/content/ReportContent.h"
#include "report/style/ReportStyle.h"

namespace rgr {

namespace {

using namespace page;

// Page `page` of the body, its number at the bottom centre.
void DrawBodyPage(QPainter& painter, BodyDocument& body, int page, int number, double u) {
  const QRectF area(kLeft * u, kTop * u, kBodyWidth * u, kFlowHeight * u);
  const QFont font(Face(), int(kTextPoints));
  painter.setFont(font);
  painter.drawText(QRectF(area.left(), (kTop + kBodyHeight) * u, area.width(), kBottom * u), Qt::AlignCenter,
                   QString::number(number));
  painter.save();
  // Moves the tall document up so that the wanted slice falls on the text area: for page 2, the
  // part from 2 to 3 area heights. The clip, in the document's coordinates, keeps the neighbouring
  // slices out.
  painter.translate(area.left(), area.top() - page * area.height());
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = QRectF(0, page * area.height(), area.width(), area.height());
  context.palette.setColor(QPalette::Text, Qt::black);
  painter.setClipRect(context.clip);
  body.Document().documentLayout()->draw(&painter, context);
  painter.restore();
}

}  // namespace

QByteArray PdfOf(const ReportContent& content, const BodyPages& pages) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  PdfFacts facts{content.title, content.student.author, content.kind, QStringLiteral("ru-RU"), {}};
  {
    QPdfWriter writer(&buffer);
    SetUpPdfPages(writer);
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    writer.setTitle(content.title);
    writer.setCreator(content.program);
    const double u = writer.logicalDpiY() / 72.0;
    BodyDocument body(content, pages, writer);
    // The outline's size before each append is the heading's index, so the first heading takes
    // entry 0 of headingPages; value() gives a default where there is no entry.
    for (const ReportBlock& block : content.blocks)
      if (const auto* h = std::get_if<ReportHeading>(&block))
        facts.outline.append({h->text, pages.headingPages.value(facts.outline.size())});
    QPainter painter(&writer);
    DrawTitlePage(painter, content, u);
    for (int page = 0; page < body.PageCount(); ++page) {
      writer.newPage();
      // The title page counts as 1, so the body's page 0 bears the number 2.
      DrawBodyPage(painter, body, page, page + 2, u);
    }
  }
  return WithFacts(buffer.data(), facts);
}

}  // namespace rgr
