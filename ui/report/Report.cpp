/*
 * Lays one run out as a Qt rich-text document and turns that into PDF or ODT bytes, which
 * SaveReport writes to a file. The ReportDocument constructor does the whole layout, appending at
 * one cursor in page order, and both formats go through it. They part in Plot: with a
 * PictureObjects the drawing becomes an object for its handler, without one it is rasterised at
 * once. The drawings hold the run by reference, so the ReportParts must outlive the report.
 */
#include "Report.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <algorithm>

#include "run/EntryLabels.h"
#include "PictureObjects.h"
#include "run/RunRecord.h"
#include "chart/Chart.h"
#include "passtable/PassTable.h"
#include "qcustomplot.h"
#include "saving/SaveFile.h"

namespace rgr {

namespace {

const QSizeF kPlotSize(480, 270);  // points on the page, within the A4 body
constexpr int kGridSize = 21;      // the cells a run writes: one past the grid's last

QString Text(const std::u16string& s) { return QString::fromStdU16String(s); }

// Builds the document; Plot puts a drawing at the cursor, as a vector object for the
// PDF or as a picture for the ODT.
class ReportDocument {
 public:
  // `vectors` also selects the kind of drawing: null means pictures. The document does not own it,
  // so it has to live as long as the document.
  ReportDocument(const ReportParts& parts, PictureObjects* vectors) : vectors_(vectors) {
    doc_.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // Letter spacing, however slight, turns ligatures off: "fl" stays two letters that a
    // search in the PDF finds.
    plain_.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    plain_.setFontLetterSpacing(0.05);
    doc_.setDocumentMargin(0);
    if (vectors_) doc_.documentLayout()->registerHandler(PictureObjects::kType, vectors_);
    QTextCursor c(&doc_);
    const RunRecord& run = parts.run;
    Heading(c, parts.title, 14);
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(run.WhenMs());
    Line(c, QStringLiteral("Запуск: %1. Программа rgr %2.").arg(when.toString("dd.MM.yyyy HH:mm:ss"), RGR_VERSION));
    Line(c, Text(EndingText(run)));
    Heading(c, QStringLiteral("Формулы"), 11);
    for (int i = 0; i < parts.formulas.size(); ++i) {
      const QImage& image = parts.formulas[i];
      const QString name = QStringLiteral("formula%1.png").arg(i + 1);
      doc_.addResource(QTextDocument::ImageResource, QUrl(name), image);
      QTextImageFormat f;
      f.setName(name);
      // Shown at a third of their pixel size, the formulas keep their detail in print: 600 pixels
      // take 200 units of width.
      f.setWidth(image.width() / 3.0);
      f.setHeight(image.height() / 3.0);
      c.insertImage(f);
      c.insertBlock();
    }
    Heading(c, QStringLiteral("Входные данные"), 11);
    QList<QStringList> entries;
    // Labels and texts pair by index, so EntryLabels needs a label for each of the run's texts, in
    // the same order.
    for (std::size_t i = 0; i < run.texts.size(); ++i)
      entries << QStringList{Text(std::u16string(EntryLabels[i])), Text(run.texts[i])};
    Table(c, entries, false);
    Heading(c, QStringLiteral("Результат"), 11);
    Line(c, QStringLiteral("Сообщение: ") + (run.box.text.empty() ? QStringLiteral("—") : Text(run.box.text)));
    Line(c, QStringLiteral("Интеграл: ") + (run.integral.empty() ? QStringLiteral("—") : Text(run.integral)));

    Heading(c, QStringLiteral("Проходы интеграла"), 11);
    Line(c, ExactText(&run));
    if (run.passes.empty()) {
      Line(c, QStringLiteral("Проходов не было."));
    } else {
      // Room for a 15-digit estimate on one line.
      Table(c, QList<QStringList>{PassHeaders()} + PassRows(run), true, {6, 8, 9, 17, 9, 9, 8, 9, 16, 9});
      Plot(c, [&run](QPaintDevice& d, QSize s) {
        QCustomPlot plot;
        SetUpPassPlot(plot);
        ShowPassCurves(plot, &run);
        DrawPlot(plot, d, s);
      });
    }

    Heading(c, QStringLiteral("Таблица значений функции"), 11);
    const QList<QStringList> grid = GridRows(run, kGridSize, true);
    if (grid.isEmpty()) Line(c, QStringLiteral("Запуск не дошёл до таблицы."));
    else Table(c, grid, true);
    const QString chartTitle = QStringLiteral("График функции");
    Heading(c, chartTitle, 11, true);
    if (run.curves.empty()) {
      Line(c, QStringLiteral("Запуск не построил ни одной кривой."));
    } else {
      // chartTitle is captured by copy because it is a local of the constructor, and a drawing
      // called after that returns would find it gone.
      Plot(c, [&run, chartTitle](QPaintDevice& d, QSize s) {
        Chart chart(chartTitle, nullptr, int(run.curves.size()));
        for (std::size_t i = 0; i < run.curves.size(); ++i) {
          const RunRecord::Curve& curve = run.curves[i];
          Series& series = chart.SeriesAt(int(i));
          series.SetTitle(Text(curve.title));
          for (std::size_t p = 0; p < curve.xs.size(); ++p) series.AddXY(curve.xs[p], curve.ys[p]);
        }
        chart.Draw(d, s);
      });
    }
  }

  QTextDocument& Document() { return doc_; }

 private:
  void Heading(QTextCursor& c, const QString& text, int points, bool newPage = false) {
    QTextCharFormat f = plain_;
    f.setFontPointSize(points);
    f.setFontWeight(QFont::Bold);
    QTextBlockFormat b;
    if (newPage) b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    b.setTopMargin(8);
    b.setBottomMargin(4);
    c.insertBlock(b, f);
    c.insertText(text);
    // An explicit empty block format stops the next paragraph inheriting the heading's margins
    // and, for a new page, its page break.
    c.insertBlock(QTextBlockFormat(), plain_);
  }
  void Line(QTextCursor& c, const QString& text) {
    c.insertText(text, plain_);
    c.insertBlock(QTextBlockFormat(), plain_);
  }
  // `widths`: the columns' shares of the page in per cent; none, as their texts need.
  void Table(QTextCursor& c, const QList<QStringList>& rows, bool headers, const QList<qreal>& widths = {}) {
    // Qt makes no table of zero rows and returns null, which the cell loop below would
    // dereference.
    if (rows.isEmpty()) return;
    int cols = 0;
    for (const QStringList& r : rows) cols = std::max(cols, int(r.size()));
    QTextTableFormat f;
    f.setCellPadding(2);
    f.setCellSpacing(0);
    f.setBorder(0.5);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    if (!widths.isEmpty()) {
      QList<QTextLength> constraints;
      // One share per column, left to right; the ten for the passes add up to 100.
      for (qreal w : widths) constraints << QTextLength(QTextLength::PercentageLength, w);
      f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
      f.setColumnWidthConstraints(constraints);
    }
    QTextTable* table = c.insertTable(int(rows.size()), cols, f);
    QTextCharFormat small = plain_;
    // The ten columns of the passes drop to 6 points to fit the page; the two of the entries get
    // 8.
    small.setFontPointSize(cols > 8 ? 6 : 8);
    QTextCharFormat header = small;
    header.setFontWeight(QFont::Bold);
    for (int r = 0; r < rows.size(); ++r)
      for (int col = 0; col < rows[r].size(); ++col)
        table->cellAt(r, col).firstCursorPosition().insertText(rows[r][col],
                                                               headers && (r == 0 || col == 0) ? header : small);
    // insertTable leaves the cursor in the first cell, so without this move the rest of the report
    // would be written inside the table.
    c.movePosition(QTextCursor::End);
    c.insertBlock();
  }
  void Plot(QTextCursor& c, const Drawing& draw) {
    const QSize size = kPlotSize.toSize();
    if (vectors_) {
      // The layout hands this character to the handler registered for its format's object type.
      c.insertText(QString(QChar::ObjectReplacementCharacter), vectors_->Format(draw, kPlotSize));
    } else {
      // 960 by 540 pixels at a ratio of 2, so that `draw` still works in 480 by 270 units while
      // the picture has twice the detail.
      QImage image(size * 2, QImage::Format_ARGB32);
      image.setDevicePixelRatio(2);
      // A new QImage holds undefined pixels, so it is filled before anything is drawn.
      image.fill(Qt::white);
      draw(image, size);
      // Resources are found by name, so the counter keeps a second plot from replacing the first.
      const QString name = QStringLiteral("plot%1.png").arg(++plots_);
      doc_.addResource(QTextDocument::ImageResource, QUrl(name), image);
      QTextImageFormat f;
      f.setName(name);
      f.setWidth(kPlotSize.width());
      f.setHeight(kPlotSize.height());
      c.insertImage(f);
    }
    c.insertBlock();
  }

  PictureObjects* vectors_;
  QTextCharFormat plain_;
  QTextDocument doc_;
  int plots_ = 0;
};

}  // namespace

QByteArray ReportPdf(const ReportParts& parts) {
  // Declared before the report so that it is destroyed after it: the document's layout refers to
  // this handler.
  PictureObjects vectors;
  ReportDocument report(parts, &vectors);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // The block ends the writer before the buffer is read, so that the bytes are the finished PDF.
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(parts.title);
    writer.setCreator(QStringLiteral("rgr " RGR_VERSION));
    report.Document().print(&writer);
  }
  return buffer.data();
}

QByteArray ReportOdt(const ReportParts& parts) {
  ReportDocument report(parts, nullptr);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QTextDocumentWriter writer(&buffer, "odf");
  if (!writer.write(&report.Document())) return {};
  return buffer.data();
}

void SaveReport(const QString& path, const ReportParts& parts, bool odt) {
  const QByteArray report = odt ? ReportOdt(parts) : ReportPdf(parts);
  // An empty array is how ReportOdt signals failure. Throwing before SaveFile is called leaves a
  // file already at `path` as it was.
  if (report.isEmpty()) throw SaveError(path, QStringLiteral("не удалось подготовить отчёт"));
  SaveFile(path, report);
}

}  // namespace rgr
