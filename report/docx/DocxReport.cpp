#include "DocxReport.h"

#include <QXmlStreamWriter>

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

class DocumentXml {
 public:
  explicit DocumentXml(const ReportContent& content) : w_(&xml_) {
    w_.writeStartDocument(QStringLiteral("1.0"), true);
    Start(w_, "w:document",
          {"xmlns:w", kMain, "xmlns:r", kRelations, "xmlns:wp",
           "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing", "xmlns:a",
           "http://schemas.openxmlformats.org/drawingml/2006/main", "xmlns:pic",
           "http://schemas.openxmlformats.org/drawingml/2006/picture", "xmlns:m", kOmml});
    Start(w_, "w:body", {});
    TitlePage(content);
    Contents(content);
    // On pages of their own, as written works have them: the program's pages are then
    // the PDF's.
    Unnumbered(ReportContent::Introduction());
    for (const ReportBlock& block : content.blocks) std::visit([&](const auto& x) { Add(x); }, block);
    Unnumbered(ReportContent::Conclusion());
    Section();
    w_.writeEndDocument();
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
    Start(w_, "w:p", {});
    ParagraphProperties(w_, QList<Element>{{"w:pStyle", "w:val", style}} + properties, {}, mark);
  }
  void Run(const QString& text, double points = 0) {
    Start(w_, "w:r", {});
    if (points > 0) {
      Start(w_, "w:rPr", {});
      Empty(w_, "w:sz", {"w:val", HalfPoints(points)});
      Empty(w_, "w:szCs", {"w:val", HalfPoints(points)});
      w_.writeEndElement();
    }
    Start(w_, "w:t", {"xml:space", "preserve"});
    w_.writeCharacters(text);
    w_.writeEndElement();
    w_.writeEndElement();
  }
  // An empty paragraph exactly `points` high.
  void Space(double points) {
    Paragraph(kSpace, {}, {{"w:spacing", "w:line", Twips(points), "w:lineRule", "exact"}});
  }

  void TitlePage(const ReportContent& c) {
    for (const QString& line : c.Head()) Paragraph(kTitleHead, line);
    Paragraph(kTitleKind, c.kind.toUpper(), {{"w:spacing", "w:before", Twips(c.KindGap())}});
    Paragraph(kTitle, c.title);
    Space(kTitleBlockGap);
    const double block = kBodyWidth * kTitleBlockShare;
    const QList<double> widths{kTitleLabelWidth, block - kTitleLabelWidth};
    Start(w_, "w:tbl", {});
    TableProperties(widths, "right", false);
    for (const auto& [label, value] : c.StudentFields()) {
      Start(w_, "w:tr", {});
      Cell(widths[0], kTableContents, label + ':', 0, false);
      // An empty field is a line to write on.
      Cell(widths[1], kTableContents, value, 0, value.isEmpty());
      w_.writeEndElement();
    }
    w_.writeEndElement();
    Paragraph(kTitleFoot, c.Foot(), {{"w:spacing", "w:before", Twips(c.FootGap())}});
  }

  // "Содержание" on a page of its own: a field of the headings, which a word processor
  // fills in again when it opens the document (the settings ask it to); till then it
  // has the pages the PDF's layout gives them.
  void Contents(const ReportContent& c) {
    Paragraph(kContentsHeading, ReportContent::ContentsTitle(), {kPageBreak});
    const QList<std::pair<QString, int>> headings = c.Contents();
    const auto field = [&](const char* type) {
      Start(w_, "w:r", {});
      Empty(w_, "w:fldChar", {"w:fldCharType", type, "w:dirty", "true"});
      w_.writeEndElement();
    };
    for (qsizetype i = 0; i < headings.size(); ++i) {
      StartParagraph(kContents);
      if (i == 0) {
        field("begin");
        Start(w_, "w:r", {});
        Start(w_, "w:instrText", {"xml:space", "preserve"});
        w_.writeCharacters(QStringLiteral(" TOC \\o \"1-1\" \\h \\z \\u "));
        w_.writeEndElement();
        w_.writeEndElement();
        field("separate");
      }
      Run(headings[i].first);
      Tab();
      Run(QString::number(headings[i].second));
      if (i + 1 == headings.size()) field("end");
      w_.writeEndElement();
    }
  }
  void Unnumbered(const QString& title) {
    Paragraph(kHeading, title, {kPageBreak, {"w:ind", "w:firstLine", "0"}, {"w:jc", "w:val", "center"}});
    Paragraph(kText, {});
  }
  void NewPageHeading(const QString& title) {
    Paragraph(kHeading, title, {kPageBreak});
  }

  void Add(const ReportHeading& h) {
    if (firstHeading_) NewPageHeading(h.text);
    else Paragraph(kHeading, h.text);
    firstHeading_ = false;
  }
  void Add(const ReportParagraph& p) {
    StartParagraph(kText, p.indented ? QList<Element>{} : QList<Element>{{"w:ind", "w:firstLine", "0"}});
    for (const TextRun& run : p.runs) Run(run);
    w_.writeEndElement();
  }
  // A run of the prose, italic, raised or lowered as Word sets an index.
  void Run(const TextRun& run) {
    Start(w_, "w:r", {});
    if (run.italic || run.position != TextRun::Position::Line) {
      Start(w_, "w:rPr", {});
      if (run.italic) Empty(w_, "w:i", {});
      if (run.position != TextRun::Position::Line)
        Empty(w_, "w:vertAlign", {"w:val", run.position == TextRun::Position::Raised ? "superscript" : "subscript"});
      w_.writeEndElement();
    }
    Start(w_, "w:t", {"xml:space", "preserve"});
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
    Start(w_, "w:r", {});
    Empty(w_, "w:tab", {});
    w_.writeEndElement();
  }
  void Add(const ReportFigure& f) {
    const QSizeF size(kBodyWidth, f.height);
    Picture(Raster(f.draw, size), size, QStringLiteral("Рисунок %1").arg(f.number));
    Paragraph(kFigureCaption, f.Caption());
  }
  void Picture(const QImage& image, QSizeF size, const QString& name) {
    pictures_ << Png(image);
    const QString n = QString::number(pictures_.size());
    const QString cx = QString::number(qRound64(size.width() * kEmuPerPoint));
    const QString cy = QString::number(qRound64(size.height() * kEmuPerPoint));
    StartParagraph(kFigure);
    Start(w_, "w:r", {});
    Start(w_, "w:drawing", {});
    Start(w_, "wp:inline", {"distT", "0", "distB", "0", "distL", "0", "distR", "0"});
    Empty(w_, "wp:extent", {"cx", cx, "cy", cy});
    Empty(w_, "wp:docPr", {"id", n, "name", QStringLiteral("%1 (%2)").arg(name, n)});
    Start(w_, "a:graphic", {});
    Start(w_, "a:graphicData", {"uri", "http://schemas.openxmlformats.org/drawingml/2006/picture"});
    Start(w_, "pic:pic", {});
    Start(w_, "pic:nvPicPr", {});
    Empty(w_, "pic:cNvPr", {"id", n, "name", "image" + n + ".png"});
    Empty(w_, "pic:cNvPicPr", {});
    w_.writeEndElement();
    Start(w_, "pic:blipFill", {});
    Empty(w_, "a:blip", {"r:embed", "rIdImage" + n});
    Start(w_, "a:stretch", {});
    Empty(w_, "a:fillRect", {});
    w_.writeEndElement();
    w_.writeEndElement();
    Start(w_, "pic:spPr", {});
    Start(w_, "a:xfrm", {});
    Empty(w_, "a:off", {"x", "0", "y", "0"});
    Empty(w_, "a:ext", {"cx", cx, "cy", cy});
    w_.writeEndElement();
    Start(w_, "a:prstGeom", {"prst", "rect"});
    Empty(w_, "a:avLst", {});
    w_.writeEndElement();
    w_.writeEndElement();
    for (int i = 0; i < 7; ++i) w_.writeEndElement();  // pic:pic … w:p
  }

  void Add(const ReportTable& t) {
    const TableShape shape = ShapeOf(t);
    for (const TablePiece& piece : PiecesOf(t, shape)) {
      // Where the PDF's page cuts the rows, so does this one's.
      Paragraph(kTableCaption, piece.continued ? t.Continued() : t.Caption(),
                piece.newPage ? QList<Element>{kPageBreak} : QList<Element>{});
      Piece(t, shape.parts[piece.part], t.rows.mid(piece.first, piece.last - piece.first), shape.points, piece.whole);
    }
    // The room below a table, as in the PDF.
    Space(10);
  }
  // A `whole` piece is kept on one page.
  void Piece(const ReportTable& t, const TablePart& part, const QList<QStringList>& rows, double points, bool whole) {
    Start(w_, "w:tbl", {});
    TableProperties(part.widths, "left", true);
    const auto row = [&](const QStringList& cells, bool header, bool last) {
      Start(w_, "w:tr", {});
      Start(w_, "w:trPr", {});
      Empty(w_, "w:cantSplit", {});
      if (header) Empty(w_, "w:tblHeader", {});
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
    Start(w_, "w:tblPr", {});
    Empty(w_, "w:tblW", {"w:w", Twips(sum), "w:type", "dxa"});
    Empty(w_, "w:jc", {"w:val", align});
    Start(w_, "w:tblBorders", {});
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"})
      Empty(w_, side, ruled ? QStringList{"w:val", "single", "w:sz", QString::number(qRound(kRule * 8)), "w:space", "0",
                                          "w:color", "000000"}
                            : QStringList{"w:val", "nil"});
    w_.writeEndElement();
    Empty(w_, "w:tblLayout", {"w:type", "fixed"});
    Start(w_, "w:tblCellMar", {});
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right"})
      Empty(w_, side, {"w:w", Twips(kCellPadding), "w:type", "dxa"});
    w_.writeEndElement();
    Empty(w_, "w:tblLook", {"w:val", "0000", "w:firstRow", "0", "w:lastRow", "0", "w:firstColumn", "0", "w:lastColumn",
                            "0", "w:noHBand", "1", "w:noVBand", "1"});
    w_.writeEndElement();
    Start(w_, "w:tblGrid", {});
    for (double w : widths) Empty(w_, "w:gridCol", {"w:w", Twips(w)});
    w_.writeEndElement();
  }
  void Cell(double width, const QString& style, const QString& text, double points, bool line, bool keep = false) {
    Start(w_, "w:tc", {});
    Start(w_, "w:tcPr", {});
    Empty(w_, "w:tcW", {"w:w", Twips(width), "w:type", "dxa"});
    if (line) {
      Start(w_, "w:tcBorders", {});
      Empty(w_, "w:bottom", {"w:val", "single", "w:sz", QString::number(qRound(kRule * 8)), "w:space", "0", "w:color",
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
    Start(w_, "w:sectPr", {});
    Empty(w_, "w:footerReference", {"w:type", "default", "r:id", kFooterId});
    Empty(w_, "w:pgSz", {"w:w", Twips(kWidth), "w:h", Twips(kHeight)});
    Empty(w_, "w:pgMar", {"w:top", Twips(kTop), "w:right", Twips(kRight), "w:bottom", Twips(kBottom), "w:left",
                          Twips(kLeft), "w:header", Twips(kTop / 2), "w:footer", Twips(kBottom / 2), "w:gutter", "0"});
    Empty(w_, "w:titlePg", {});
    w_.writeEndElement();
  }

  QByteArray xml_;
  QXmlStreamWriter w_;
  QList<QByteArray> pictures_;
  bool firstHeading_ = true;
};

}  // namespace

QByteArray DocxOf(const ReportContent& content) {
  const DocumentXml document(content);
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
