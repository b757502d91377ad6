#include "DocxReport.h"

#include "DocxParts.h"
#include "packaging/FigurePng.h"
#include "report/math/Omml.h"
#include "packaging/XmlWriter.h"
#include "report/content/ReportContent.h"
#include "report/style/ReportStyle.h"
#include "report/content/TablePieces.h"
#include "packaging/ZipFiles.h"

namespace rgr {

namespace {

using namespace page;
using namespace docx;

constexpr double kEmuPerPoint = 12700;
const Element kPageBreak{"w:pageBreakBefore"};
// A heading that starts a page stands at its top, as in the PDF.
const Element kAtTop{"w:spacing", "w:before", "0"};

class DocumentXml {
 public:
  DocumentXml(const ReportContent& content, const BodyPages& pages)
      : pages_(pages),
        w_("w:document",
           {{"w", kMain},
            {"r", kRelations},
            {"wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
            {"a", "http://schemas.openxmlformats.org/drawingml/2006/main"},
            {"pic", "http://schemas.openxmlformats.org/drawingml/2006/picture"},
            {"m", kOmml}},
           {}, XmlDeclaration::Standalone) {
    w_.Start("w:body", {});
    TitlePage(content);
    Contents(content);
    // On pages of their own, as written works have them: the program's pages are then
    // the PDF's.
    Unnumbered(ReportContent::Introduction());
    for (const ReportBlock& block : content.blocks) std::visit([&](const auto& x) { Add(x); }, block);
    Unnumbered(ReportContent::Conclusion());
    Section();
    xml_ = w_.Bytes();
  }

  QByteArray Xml() const { return xml_; }
  const QList<QByteArray>& Pictures() const { return pictures_; }

 private:
  // A paragraph of `style` with `properties` of its own.
  void Paragraph(const QString& style, const QString& text, const QList<Element>& properties = {}) {
    StartParagraph(style, properties);
    if (!text.isEmpty()) Run(text);
    w_.writeEndElement();
  }
  // A paragraph's start and its properties; the caller writes its content and ends it.
  void StartParagraph(const QString& style, const QList<Element>& properties = {}, double mark = 0) {
    w_.Start("w:p", {});
    ParagraphProperties(w_, QList<Element>{{"w:pStyle", "w:val", style}} + properties, {}, mark);
  }
  void Run(const QString& text, double points = 0) {
    w_.Start("w:r", {});
    if (points > 0) {
      w_.Start("w:rPr", {});
      w_.Empty("w:sz", {"w:val", HalfPoints(points)});
      w_.Empty("w:szCs", {"w:val", HalfPoints(points)});
      w_.writeEndElement();
    }
    w_.Start("w:t", {"xml:space", "preserve"});
    w_.writeCharacters(text);
    w_.writeEndElement();
    w_.writeEndElement();
  }
  // An empty paragraph exactly `points` high.
  void Space(double points) {
    Paragraph(kSpace, QString(), {{"w:spacing", "w:line", Twips(points), "w:lineRule", "exact"}});
  }

  void TitlePage(const ReportContent& c) {
    for (const QString& line : c.Head()) Paragraph(kTitleHead, line);
    Paragraph(kTitleKind, c.kind.toUpper(), {{"w:spacing", "w:before", Twips(c.KindGap())}});
    Paragraph(kTitle, c.title);
    Space(kTitleBlockGap);
    const double block = kBodyWidth * kTitleBlockShare;
    const QList<double> widths{kTitleLabelWidth, block - kTitleLabelWidth};
    w_.Start("w:tbl", {});
    TableProperties(widths, "right", false);
    for (const auto& [label, value] : c.StudentFields()) {
      w_.Start("w:tr", {});
      Cell(widths[0], kTableContents, label + ':', 0, false);
      // An empty field is a line to write on.
      Cell(widths[1], kTableContents, value, 0, value.isEmpty());
      w_.writeEndElement();
    }
    w_.writeEndElement();
    Paragraph(kTitleFoot, c.Foot(), {{"w:spacing", "w:before", Twips(c.FootGap())}});
  }

  // "СОДЕРЖАНИЕ" on a page of its own: each heading with a reference to its bookmark's
  // page, which Word brings up to date as it opens the document (the settings ask it
  // to) and LibreOffice gives from its own layout, the PDF's page standing for it
  // until then. Inside a contents field LibreOffice would keep the pages written.
  void Contents(const ReportContent& c) {
    Paragraph(kContentsHeading, ReportContent::ContentsTitle(), {kPageBreak});
    const QList<std::pair<QString, int>> headings = c.Contents(pages_.headingPages, pages_.pages);
    for (qsizetype i = 0; i < headings.size(); ++i) {
      StartParagraph(kContents);
      Run(headings[i].first);
      Tab();
      Field(QStringLiteral(" PAGEREF %1 \\h ").arg(Bookmark(int(i))));
      Run(QString::number(headings[i].second));
      FieldMark("end");
      w_.writeEndElement();
    }
  }
  // A field's start and instruction; its result and end follow.
  void Field(const QString& instruction) {
    FieldMark("begin");
    w_.Start("w:r", {});
    w_.Start("w:instrText", {"xml:space", "preserve"});
    w_.writeCharacters(instruction);
    w_.writeEndElement();
    w_.writeEndElement();
    FieldMark("separate");
  }
  void FieldMark(const char* type) {
    w_.Start("w:r", {});
    w_.Empty("w:fldChar", {"w:fldCharType", type});
    w_.writeEndElement();
  }
  // Each heading bookmarked, in order, for the contents to give its page.
  static QString Bookmark(int heading) { return QStringLiteral("_Toc%1").arg(heading + 1); }
  void Heading(const QString& title, const QList<Element>& properties = {}) {
    StartParagraph(kHeading, properties);
    const QString id = QString::number(headings_);
    w_.Empty("w:bookmarkStart", {"w:id", id, "w:name", Bookmark(headings_++)});
    Run(title);
    w_.Empty("w:bookmarkEnd", {"w:id", id});
    w_.writeEndElement();
  }
  void Unnumbered(const QString& title) {
    Heading(title, {kPageBreak, kAtTop, {"w:ind", "w:firstLine", "0"}, {"w:jc", "w:val", "center"}});
    Paragraph(kText, QString());
  }

  void Add(const ReportHeading& h) {
    Heading(h.text, firstHeading_ ? QList<Element>{kPageBreak, kAtTop} : QList<Element>{});
    firstHeading_ = false;
  }
  void Add(const ReportParagraph& p) {
    QList<Element> properties;
    if (!p.indented) properties << Element{"w:ind", "w:firstLine", "0"};
    if (p.keepWithNext) properties << Element{"w:keepNext"};
    Paragraph(kText, p.runs, properties);
  }
  void Paragraph(const QString& style, const TextRuns& runs, const QList<Element>& properties = {}) {
    StartParagraph(style, properties);
    for (const TextRun& run : runs) Run(run);
    w_.writeEndElement();
  }
  // A run of the prose, italic, raised or lowered as Word sets an index.
  void Run(const TextRun& run) {
    w_.Start("w:r");
    if (run.italic || run.position != TextRun::Position::Line) {
      w_.Start("w:rPr");
      if (run.italic) w_.Empty("w:i");
      if (run.position != TextRun::Position::Line)
        w_.Empty("w:vertAlign", {"w:val", run.position == TextRun::Position::Raised ? "superscript" : "subscript"});
      w_.writeEndElement();
    }
    w_.Start("w:t", {"xml:space", "preserve"});
    w_.writeCharacters(run.text);
    w_.writeEndElement();
    w_.writeEndElement();
  }
  // An equation between the tabs that centre it and set its number at the right edge.
  void Add(const ReportFormula& f) {
    StartParagraph(kFormula);
    Tab();
    WriteOmml(w_, f.math);
    Tab();
    Run(f.Number());
    w_.writeEndElement();
  }
  void Tab() {
    w_.Start("w:r", {});
    w_.Empty("w:tab", {});
    w_.writeEndElement();
  }
  void Add(const ReportFigure& f) {
    const QSizeF size(kBodyWidth, pages_.FigureHeight(figures_++));
    Picture(Raster(f.draw, size), size, QStringLiteral("Рисунок %1").arg(f.number));
    Paragraph(kFigureCaption, f.CaptionRuns());
  }
  void Picture(const QImage& image, QSizeF size, const QString& name) {
    pictures_ << Png(image);
    const QString n = QString::number(pictures_.size());
    const QString cx = QString::number(qRound64(size.width() * kEmuPerPoint));
    const QString cy = QString::number(qRound64(size.height() * kEmuPerPoint));
    StartParagraph(kFigure);
    w_.Start("w:r", {});
    w_.Start("w:drawing", {});
    w_.Start("wp:inline", {"distT", "0", "distB", "0", "distL", "0", "distR", "0"});
    w_.Empty("wp:extent", {"cx", cx, "cy", cy});
    w_.Empty("wp:docPr", {"id", n, "name", QStringLiteral("%1 (%2)").arg(name, n)});
    w_.Start("a:graphic", {});
    w_.Start("a:graphicData", {"uri", "http://schemas.openxmlformats.org/drawingml/2006/picture"});
    w_.Start("pic:pic", {});
    w_.Start("pic:nvPicPr", {});
    w_.Empty("pic:cNvPr", {"id", n, "name", "image" + n + ".png"});
    w_.Empty("pic:cNvPicPr", {});
    w_.writeEndElement();
    w_.Start("pic:blipFill", {});
    w_.Empty("a:blip", {"r:embed", "rIdImage" + n});
    w_.Start("a:stretch", {});
    w_.Empty("a:fillRect", {});
    w_.writeEndElement();
    w_.writeEndElement();
    w_.Start("pic:spPr", {});
    w_.Start("a:xfrm", {});
    w_.Empty("a:off", {"x", "0", "y", "0"});
    w_.Empty("a:ext", {"cx", cx, "cy", cy});
    w_.writeEndElement();
    w_.Start("a:prstGeom", {"prst", "rect"});
    w_.Empty("a:avLst", {});
    w_.writeEndElement();
    w_.writeEndElement();
    for (int i = 0; i < 7; ++i) w_.writeEndElement();  // pic:pic … w:p
  }

  void Add(const ReportTable& t) {
    const TableShape shape = ShapeOf(t);
    // A table that fits on a page is the word processor's to place whole; a longer one
    // starts a page and is cut where the PDF cuts it (WordProcessorPiecesOf).
    const BodyPages::Table& cut = pages_.TableOf(t.number);
    for (const TablePiece& piece : WordProcessorPiecesOf(t, shape, cut.breaks, cut.partsOnNewPage)) {
      Paragraph(kTableCaption, piece.continued ? PlainRuns(t.Continued()) : t.CaptionRuns(),
                piece.newPage ? QList<Element>{kPageBreak} : QList<Element>{});
      Piece(t, shape.parts[piece.part], t.rows.mid(piece.first, piece.last - piece.first), shape.points, piece.whole);
    }
    // The room below a table, as in the PDF.
    Space(kTableBelow);
  }
  // A `whole` piece is kept on one page.
  void Piece(const ReportTable& t, const TablePart& part, const QList<QStringList>& rows, double points, bool whole) {
    w_.Start("w:tbl", {});
    TableProperties(part.widths, "left", true);
    const auto row = [&](const QStringList& cells, bool header, bool last) {
      w_.Start("w:tr", {});
      w_.Start("w:trPr", {});
      w_.Empty("w:cantSplit", {});
      if (header) w_.Empty("w:tblHeader", {});
      w_.writeEndElement();
      for (qsizetype i = 0; i < part.columns.size(); ++i) {
        const int col = part.columns[i];
        const char* style = header ? kTableHeading : col < t.stub ? kTableContents : kTableNumber;
        Cell(part.widths[i], style, cells.value(col), points, false, whole && !last);
      }
      w_.writeEndElement();
    };
    row(t.header, true, rows.isEmpty());
    for (qsizetype r = 0; r < rows.size(); ++r) row(rows[r], false, r + 1 == rows.size());
    w_.writeEndElement();
  }
  void TableProperties(const QList<double>& widths, const char* align, bool ruled) {
    double sum = 0;
    for (double w : widths) sum += w;
    w_.Start("w:tblPr", {});
    w_.Empty("w:tblW", {"w:w", Twips(sum), "w:type", "dxa"});
    w_.Empty("w:jc", {"w:val", align});
    w_.Start("w:tblBorders", {});
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"})
      w_.Empty(side, ruled ? QStringList{"w:val", "single", "w:sz", QString::number(qRound(kRule * 8)), "w:space", "0",
                                          "w:color", "000000"}
                            : QStringList{"w:val", "nil"});
    w_.writeEndElement();
    w_.Empty("w:tblLayout", {"w:type", "fixed"});
    w_.Start("w:tblCellMar", {});
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right"})
      w_.Empty(side, {"w:w", Twips(kCellPadding), "w:type", "dxa"});
    w_.writeEndElement();
    w_.Empty("w:tblLook", {"w:val", "0000", "w:firstRow", "0", "w:lastRow", "0", "w:firstColumn", "0", "w:lastColumn",
                            "0", "w:noHBand", "1", "w:noVBand", "1"});
    w_.writeEndElement();
    w_.Start("w:tblGrid", {});
    for (double w : widths) w_.Empty("w:gridCol", {"w:w", Twips(w)});
    w_.writeEndElement();
  }
  void Cell(double width, const QString& style, const QString& text, double points, bool line, bool keep = false) {
    w_.Start("w:tc", {});
    w_.Start("w:tcPr", {});
    w_.Empty("w:tcW", {"w:w", Twips(width), "w:type", "dxa"});
    if (line) {
      w_.Start("w:tcBorders", {});
      w_.Empty("w:bottom", {"w:val", "single", "w:sz", QString::number(qRound(kRule * 8)), "w:space", "0", "w:color",
                             "000000"});
      w_.writeEndElement();
    }
    w_.writeEndElement();
    // The mark at the cell's size too: an empty cell is then as high as a full one.
    StartParagraph(style, keep ? QList<Element>{{"w:keepNext"}} : QList<Element>{}, points);
    if (!text.isEmpty()) Run(text, points);
    w_.writeEndElement();
    w_.writeEndElement();
  }

  // A4 with the work's margins; the footer 10 mm above the page's edge, inside the
  // bottom margin; the title page with a footer of its own, empty.
  void Section() {
    w_.Start("w:sectPr", {});
    w_.Empty("w:footerReference", {"w:type", "default", "r:id", kFooterId});
    w_.Empty("w:pgSz", {"w:w", Twips(kWidth), "w:h", Twips(kHeight)});
    w_.Empty("w:pgMar", {"w:top", Twips(kTop), "w:right", Twips(kRight), "w:bottom", Twips(kBottom), "w:left",
                          Twips(kLeft), "w:header", Twips(kHeaderFromEdge), "w:footer", Twips(kFooterFromEdge), "w:gutter", "0"});
    w_.Empty("w:titlePg", {});
    w_.writeEndElement();
  }

  const BodyPages& pages_;
  XmlWriter w_;
  QByteArray xml_;
  int figures_ = 0;
  QList<QByteArray> pictures_;
  bool firstHeading_ = true;
  int headings_ = 0;
};

}  // namespace

QByteArray DocxOf(const ReportContent& content, const BodyPages& pages) {
  const DocumentXml document(content, pages);
  QList<ZipEntry> entries{{"[Content_Types].xml", DocxContentTypes()},
                          {"_rels/.rels", DocxPackageRelations()},
                          {"word/document.xml", document.Xml()},
                          {"word/_rels/document.xml.rels", DocxDocumentRelations(int(document.Pictures().size()))},
                          {"word/styles.xml", DocxStyles()},
                          {"word/settings.xml", DocxSettings()},
                          {"word/footer1.xml", DocxFooter()},
                          {"docProps/core.xml", DocxCore(content)}};
  for (qsizetype i = 0; i < document.Pictures().size(); ++i)
    entries.append({QStringLiteral("word/media/image%1.png").arg(i + 1), document.Pictures()[i], true});
  return ZipFiles(entries);
}

}  // namespace rgr
