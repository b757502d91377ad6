/*
 * Writes the report as an OpenDocument text package. OdtOf makes the package and a ContentXml,
 * whose constructor writes the whole content part and adds pictures and formula objects to the
 * package as it meets them; the styles, the metadata and the archive follow. Tables are gone
 * through twice: first for their shapes, since the automatic styles stand before the text, then
 * for their cells. The two passes and the page layout are matched only by counters, so they must
 * keep the same order of blocks.
 */
#include "OdtReport.h"

#include <set>

#include "packaging/FigurePng.h"
#include "report/math/MathDrawing.h"
#include "report/math/MathMl.h"
#include "OdtPackage.h"
#include "OdtStyles.h"
#include "OdfPart.h"
#include "report/content/ReportContent.h"
#include "report/style/ReportStyle.h"
#include "report/content/TablePieces.h"

namespace rgr {

namespace {

using namespace page;

// Writing happens in the constructor, and Document only hands over the bytes. The page layout and
// the package are held by reference and must outlive the object. Style names, bookmarks and
// picture files are numbered as the text is written, so moving a call in the constructor changes
// which number goes where.
class ContentXml {
 public:
  ContentXml(const ReportContent& content, const BodyPages& pages, OdtPackage& package)
      : w_(OdfPart("office:document-content")), pages_(pages), package_(package) {
    // The automatic styles come first, and they depend on the tables' shapes.
    for (const ReportBlock& block : content.blocks)
      if (const auto* t = std::get_if<ReportTable>(&block)) Shape(*t);
    // Needs the sizes and column widths that Shape has just gathered; a table not yet shaped would
    // get no styles.
    AutomaticStyles(content);
    w_.Start("office:body");
    w_.Start("office:text");
    TitlePage(content);
    Contents(content);
    // On pages of their own, as written works have them: the program's pages are then
    // the PDF's.
    Unnumbered(ReportContent::Introduction());
    // The block's type picks the Add overload. Headings here come between the introduction and the
    // conclusion, and the bookmarks are numbered in that order, which the entries of the contents
    // must share.
    for (const ReportBlock& block : content.blocks) std::visit([&](const auto& x) { Add(x); }, block);
    Unnumbered(ReportContent::Conclusion());
  }

  QByteArray Document() { return w_.Bytes(); }

 private:
  void Paragraph(const QString& style, const QString& text) {
    w_.Start("text:p", {"text:style-name", style});
    w_.writeCharacters(text);
    w_.writeEndElement();
  }

  void TitlePage(const ReportContent& c) {
    // The first paragraph opens the title page's own page style.
    const QStringList head = c.Head();
    for (qsizetype i = 0; i < head.size(); ++i) Paragraph(i == 0 ? "PFirst" : odt::kTitleHead, head[i]);
    // Without head lines this is the document's first paragraph, so it must bring in the title
    // page's page style itself, in place of PFirst.
    Paragraph(head.isEmpty() ? "PKindFirst" : "PKind", c.kind.toUpper());
    Paragraph(odt::kTitle, c.title);
    w_.Start("table:table", {"table:name", "Титульный лист", "table:style-name", "TBlock"});
    w_.Empty("table:table-column", {"table:style-name", "TBlock.1"});
    w_.Empty("table:table-column", {"table:style-name", "TBlock.2"});
    for (const auto& [label, value] : c.StudentFields()) {
      w_.Start("table:table-row", {});
      Cell("CPlain", odt::kTableContents, label + ':');
      // An empty field is a line to write on.
      Cell(value.isEmpty() ? "CBlank" : "CPlain", odt::kTableContents, value);
      w_.writeEndElement();
    }
    w_.writeEndElement();
    Paragraph("PFoot", c.Foot());
  }
  void Cell(const QString& cellStyle, const QString& paragraphStyle, const QString& text) {
    w_.Start("table:table-cell", {"table:style-name", cellStyle, "office:value-type", "string"});
    Paragraph(paragraphStyle, text);
    w_.writeEndElement();
  }

  // "СОДЕРЖАНИЕ" opens the numbered pages: the headings' index, each entry's page a
  // reference to its heading's bookmark, which the word processor's own layout gives as
  // it opens the document (till then, the page the PDF's layout gives); brought up to
  // date when asked, the index keeps the same entries.
  void Contents(const ReportContent& c) {
    // PBody names the body's page style, and a change of page style starts a new page: this
    // paragraph ends the title page.
    Paragraph("PBody", ReportContent::ContentsTitle());
    w_.Start("text:table-of-content", {"text:name", "Содержание", "text:protected", "true"});
    // One level is enough, as Heading writes its headings at outline level 1.
    w_.Start("text:table-of-content-source", {"text:outline-level", "1"});
    // The page's heading is the index's title: an index brought up to date adds none of its own.
    w_.Empty("text:index-title-template", {});
    w_.Start("text:table-of-content-entry-template", {"text:outline-level", "1", "text:style-name", odt::kContents});
    w_.Empty("text:index-entry-text", {});
    w_.Empty("text:index-entry-tab-stop", {"style:type", "right", "style:leader-char", "."});
    w_.Empty("text:index-entry-page-number", {});
    w_.writeEndElement();
    w_.writeEndElement();
    w_.Start("text:index-body", {});
    // Entry i points to Bookmark(i), though the headings are written only later: entry 0 refers to
    // "heading1", the introduction. An entry without a heading, or one out of order, would shift
    // the references after it.
    const QList<std::pair<QString, int>> entries = c.Contents(pages_.headingPages, pages_.pages);
    for (qsizetype i = 0; i < entries.size(); ++i) {
      w_.Start("text:p", {"text:style-name", odt::kContents});
      w_.writeCharacters(entries[i].first);
      w_.Empty("text:tab", {});
      w_.Start("text:bookmark-ref", {"text:reference-format", "page", "text:ref-name", Bookmark(int(i))});
      w_.writeCharacters(QString::number(entries[i].second));
      w_.writeEndElement();
      w_.writeEndElement();
    }
    w_.writeEndElement();
    w_.writeEndElement();
  }
  void Unnumbered(const QString& title) {
    // PUnnumbered breaks the page before the heading, and the empty paragraph after it gives the
    // section a line in the body text's style.
    Heading("PUnnumbered", title);
    Paragraph(odt::kText, QString());
  }
  // Each heading bookmarked, in order, for the contents to give its page.
  static QString Bookmark(int heading) { return QStringLiteral("heading%1").arg(heading + 1); }
  void Heading(const QString& style, const QString& text) {
    w_.Start("text:h", {"text:style-name", style, "text:outline-level", "1"});
    // Counted up after use, so the first heading written is "heading1", as the first entry of the
    // contents expects. Headings must go through this method, or the count falls behind.
    w_.Empty("text:bookmark", {"text:name", Bookmark(headings_++)});
    w_.writeCharacters(text);
    w_.writeEndElement();
  }

  void Add(const ReportHeading& h) {
    // The first heading among the blocks starts a page, to part it from the introduction; later
    // ones follow the text before them. Unnumbered headings do not touch the flag.
    Heading(firstHeading_ ? "PNewPage" : odt::kHeading, h.text);
    firstHeading_ = false;
  }
  void Add(const ReportParagraph& p) {
    // The indent is tested first, so keepWithNext counts only for an indented paragraph.
    Paragraph(!p.indented ? "PWhere" : p.keepWithNext ? "PKept" : odt::kText, p.runs);
  }
  void Paragraph(const QString& style, const TextRuns& runs) {
    w_.Start("text:p", {"text:style-name", style});
    for (const TextRun& run : runs) {
      // This `style` is the run's and hides the paragraph's within the if and its else. A run in
      // the line's own look is written bare, without a span.
      if (const QString style = TextStyle(run); style.isEmpty()) {
        w_.writeCharacters(run.text);
      } else {
        w_.Start("text:span", {"text:style-name", style});
        w_.writeCharacters(run.text);
        w_.writeEndElement();
      }
    }
    w_.writeEndElement();
  }
  // The automatic text style a run's look takes (TextStyles), none for the line's own.
  static QString TextStyle(const TextRun& run) {
    // Letters add up in a fixed order: italic and raised gives "TIR", upright and lowered "TL",
    // upright on the line an empty name.
    QString name = run.italic ? QStringLiteral("I") : QString();
    if (run.position == TextRun::Position::Raised) name += 'R';
    if (run.position == TextRun::Position::Lowered) name += 'L';
    return name.isEmpty() ? name : 'T' + name;
  }
  // At two thirds of the size, as Qt's layout sets them in the PDF, placed by the word
  // processor within the line's height: a fixed offset would push its pitch apart.
  static void TextStyles(XmlWriter& w) {
    // Two slants by three positions make six looks. The plain one is skipped, which leaves TR, TL,
    // TI, TIR and TIL. The names come from TextStyle, the same function the spans use, so the two
    // cannot differ.
    for (const bool italic : {false, true})
      for (const auto position : {TextRun::Position::Line, TextRun::Position::Raised, TextRun::Position::Lowered}) {
        const TextRun run{{}, italic, position};
        if (TextStyle(run).isEmpty()) continue;
        QStringList properties;
        if (italic) properties << "fo:font-style" << "italic";
        if (position == TextRun::Position::Raised) properties << "style:text-position" << "super 67%";
        if (position == TextRun::Position::Lowered) properties << "style:text-position" << "sub 67%";
        w.Start("style:style", {"style:name", TextStyle(run), "style:family", "text"});
        w.Empty("style:text-properties", properties);
        w.writeEndElement();
      }
  }
  // An equation object with its picture for readers without an equation editor, between
  // the tabs that centre it and set its number at the right edge.
  void Add(const ReportFormula& f) {
    // This name is used for the folder, for the replacement picture and in both links, so two
    // formulas with the same number would claim the same paths.
    const QString object = QStringLiteral("Object %1").arg(f.number);
    // The slash makes this a folder for OdtPackage: its media type in the manifest tells that the
    // object is a formula, while the archive gets only the content.xml inside it.
    package_.AddFolder(object + '/', "application/vnd.oasis.opendocument.formula");
    package_.Add(object + "/content.xml", MathMl(f.math), "text/xml");
    const FormulaPicture picture = PictureOf(f.math, kTextPoints);
    // The frame holds the whole picture and a blank margin round it: no limit is cut off.
    const QSizeF size = picture.size.grownBy(QMarginsF(kFormulaMargin, kFormulaMargin, kFormulaMargin, kFormulaMargin));
    // The raster is given the bare size and the margin, the frame the size already grown: a
    // picture of 100 by 20 with a margin of 2 has a frame of 104 by 24. Both must use the same
    // margin, or the picture would be stretched in its frame.
    package_.Add("ObjectReplacements/" + object, Png(ScaledRaster(picture.draw, picture.size, kFormulaMargin)),
                 "image/png");
    w_.Start("text:p", {"text:style-name", odt::kFormula});
    w_.Empty("text:tab", {});
    w_.Start("draw:frame", {"draw:style-name", "FFormula", "draw:name", QStringLiteral("Формула %1").arg(f.number),
                             "text:anchor-type", "as-char", "svg:width", Points(size.width()), "svg:height",
                             Points(size.height()), "draw:z-index", "0"});
    const auto link = [&](const char* element, const QString& path) {
      w_.Empty(element, {"xlink:href", "./" + path, "xlink:type", "simple", "xlink:show", "embed", "xlink:actuate", "onLoad"});
    };
    // What a frame holds are alternatives in order of preference, so the object goes before its
    // picture; the other way round, readers would show the picture even where they can open the
    // equation.
    link("draw:object", object);
    link("draw:image", "ObjectReplacements/" + object);
    w_.writeEndElement();
    w_.Empty("text:tab", {});
    w_.writeCharacters(f.Number());
    w_.writeEndElement();
  }
  void Add(const ReportFigure& f) {
    // The height is looked up by the figure's place in the text, not by its printed number, so it
    // must be asked for once per figure and in the order of the layout.
    const QSizeF size(kBodyWidth, pages_.FigureHeight(figures_++));
    Picture(Raster(f.draw, size), size, QStringLiteral("Рисунок %1").arg(f.number));
    Paragraph(odt::kFigureCaption, f.CaptionRuns());
  }
  void Picture(const QImage& image, QSizeF size, const QString& name) {
    // The count is raised before use, so the files start at picture1.png. The frame's name below
    // carries the same count, which keeps it distinct even when `name` repeats.
    const QString path = QStringLiteral("Pictures/picture%1.png").arg(++pictures_);
    package_.Add(path, Png(image), "image/png");
    w_.Start("text:p", {"text:style-name", odt::kFigure});
    w_.Start("draw:frame", {"draw:style-name", "FPicture", "draw:name", QStringLiteral("%1 (%2)").arg(name).arg(pictures_),
                             "text:anchor-type", "as-char", "svg:width", Points(size.width()), "svg:height",
                             Points(size.height()), "draw:z-index", "0"});
    w_.Empty("draw:image", {"xlink:href", path, "xlink:type", "simple", "xlink:show", "embed", "xlink:actuate", "onLoad"});
    w_.writeEndElement();
    w_.writeEndElement();
  }

  // Its shape and pieces, and a table style for each piece.
  void Shape(const ReportTable& t) {
    // Writes no XML. The shape and the cut are kept for Add, so the styles and the cells come from
    // one and the same result.
    const TableShape shape = ShapeOf(t);
    // The fraction is dropped, as Add does when it passes the size on: both casts must agree, or a
    // cell would name a style that does not exist. The set keeps a size once however many tables
    // share it.
    sizes_.insert(int(shape.points));
    // A table that fits on a page is the word processor's to place whole; a longer one
    // starts a page and is cut where the PDF cuts it (WordProcessorPiecesOf).
    const BodyPages::Table& cut = pages_.TableOf(t.number);
    const QList<TablePiece> pieces = WordProcessorPiecesOf(t, shape, cut.breaks, cut.partsOnNewPage);
    // One entry for each piece, not for each table, in the order Part will number them.
    for (const TablePiece& piece : pieces) parts_ << Columns{shape.parts[piece.part].widths, piece.whole};
    tables_.push_back({shape, pieces});
  }
  void Add(const ReportTable& t) {
    // Tables are taken in the order Shape stored them, one for each call.
    const auto& [shape, pieces] = tables_[std::size_t(table_++)];
    for (const TablePiece& piece : pieces) {
      // The page break and the caption are decided apart: a piece that starts a page still has the
      // full caption unless it continues the table.
      Paragraph(piece.newPage ? "PContinued" : odt::kTableCaption,
                piece.continued ? PlainRuns(t.Continued()) : t.CaptionRuns());
      // `last` is one past the piece's last row: first 3 and last 7 take the four rows 3 to 6.
      Part(t, shape.parts[piece.part], t.rows.mid(piece.first, piece.last - piece.first), int(shape.points));
    }
  }
  void Part(const ReportTable& t, const TablePart& part, const QList<QStringList>& rows, int points) {
    // Raised before use, so the first piece is T1, the style AutomaticStyles made from parts_[0].
    // A piece skipped here would give the later ones another's widths.
    const QString name = QStringLiteral("T%1").arg(++piece_);
    w_.Start("table:table", {"table:name", QStringLiteral("Таблица %1 (%2)").arg(t.number).arg(piece_),
                              "table:style-name", name});
    for (qsizetype i = 0; i < part.columns.size(); ++i)
      w_.Empty("table:table-column", {"table:style-name", name + '.' + QString::number(i + 1)});
    // Rows marked as a header are repeated by the word processor if it splits the piece between
    // pages.
    w_.Start("table:table-header-rows", {});
    Row(t, t.header, part, points, true);
    w_.writeEndElement();
    for (const QStringList& row : rows) Row(t, row, part, points, false);
    w_.writeEndElement();
  }
  void Row(const ReportTable& t, const QStringList& cells, const TablePart& part, int points, bool header) {
    w_.Start("table:table-row", {});
    // `col` is the column's number in the whole table, not its place in this part, so the stub
    // columns keep their style in whichever part they stand. A row shorter than the header gives
    // empty cells, since value() returns an empty string past the end.
    for (int col : part.columns) {
      const char* style = header ? "H" : col < t.stub ? "C" : "N";
      Cell("CRuled", QStringLiteral("P%1%2").arg(QLatin1String(style)).arg(points), cells.value(col));
    }
    w_.writeEndElement();
  }

  // Writes the styles that depend on this report, derived from the named ones in OdtStyles. The
  // body refers to them by name only, so a name changed here must be changed where it is used too.
  void AutomaticStyles(const ReportContent& c) {
    XmlWriter& w = w_;
    w.Start("office:automatic-styles", {});
    // Writes one paragraph style. An empty list leaves its properties element out, and the
    // parent's values hold; a master page also makes the paragraph start a page.
    const auto paragraph = [&](const QString& name, const QString& parent, const QStringList& properties,
                               const QStringList& text = {}, const QString& master = {}) {
      QStringList attributes{"style:name", name, "style:family", "paragraph", "style:parent-style-name", parent};
      if (!master.isEmpty()) attributes << "style:master-page-name" << master;
      w.Start("style:style", attributes);
      if (!properties.isEmpty()) w.Empty("style:paragraph-properties", properties);
      if (!text.isEmpty()) w.Empty("style:text-properties", text);
      w.writeEndElement();
    };
    paragraph("PFirst", odt::kTitleHead, {}, {}, odt::kFirstPage);
    paragraph("PKind", odt::kTitleKind, {"fo:margin-top", Points(c.KindGap())});
    // The same gap as PKind; only the page style is added, for a title page without head lines.
    paragraph("PKindFirst", odt::kTitleKind, {"fo:margin-top", Points(c.KindGap())}, {}, odt::kFirstPage);
    paragraph("PFoot", odt::kTitleFoot, {"fo:margin-top", Points(c.FootGap())});
    paragraph("PBody", odt::kContentsHeading, {}, {}, odt::kPage);
    // A heading that starts a page stands at its top, as in the PDF.
    paragraph("PNewPage", odt::kHeading, {"fo:break-before", "page", "fo:margin-top", "0pt"});
    paragraph("PKept", odt::kText, {"fo:keep-with-next", "always"});
    paragraph("PUnnumbered", odt::kHeading,
              {"fo:break-before", "page", "fo:margin-top", "0pt", "fo:text-align", "center", "fo:text-indent", "0pt"});
    paragraph("PContinued", odt::kTableCaption, {"fo:break-before", "page"});
    paragraph("PWhere", odt::kText, {"fo:text-indent", "0pt"});
    TextStyles(w);
    // Three styles for a size: 12 gives PH12, PC12 and PN12, the names Row puts together from the
    // cell's kind and the size.
    for (int points : sizes_)
      for (const auto& [letter, parent] : {std::pair{"H", odt::kTableHeading}, {"C", odt::kTableContents},
                                           {"N", odt::kTableNumber}})
        paragraph(QStringLiteral("P%1%2").arg(QLatin1String(letter)).arg(points), parent, {},
                  {"fo:font-size", Points(points)});

    // Writes a table's style and one for each column, numbered from 1: T1 with widths 100 and 50
    // is 150.00pt wide and has the columns T1.1 and T1.2.
    const auto table = [&](const QString& name, const QList<double>& widths, const QStringList& properties) {
      double sum = 0;
      // This `w` is a width and hides the writer for the loop alone.
      for (double w : widths) sum += w;
      w.Start("style:style", {"style:name", name, "style:family", "table"});
      w.Empty("style:table-properties", QStringList{"style:width", Points(sum)} + properties);
      w.writeEndElement();
      for (qsizetype i = 0; i < widths.size(); ++i) {
        w.Start("style:style", {"style:name", name + '.' + QString::number(i + 1),
                                  "style:family", "table-column"});
        w.Empty("style:table-column-properties", {"style:column-width", Points(widths[i])});
        w.writeEndElement();
      }
    };
    // The block takes a share of the text's width; the values' column gets what the labels leave,
    // so the label width must stay below the block's.
    const double block = kBodyWidth * kTitleBlockShare;
    table("TBlock", {kTitleLabelWidth, block - kTitleLabelWidth},
          {"table:align", "right", "fo:margin-top", Points(kTitleBlockGap)});
    // Entry i is style T(i + 1), matching Part's count. If the first table is cut in two and the
    // second is whole, they use T1, T2 and T3. A whole piece may not break between rows, so the
    // word processor moves it to the next page entire; the others may break.
    for (qsizetype i = 0; i < parts_.size(); ++i)
      table(QStringLiteral("T%1").arg(i + 1), parts_[i].widths,
            {"table:align", "left", "fo:margin-left", "0pt", "fo:margin-bottom", Points(kTableBelow), "style:may-break-between-rows",
             parts_[i].whole ? "false" : "true"});

    const auto cell = [&](const QString& name, const QStringList& properties) {
      w.Start("style:style", {"style:name", name, "style:family", "table-cell"});
      w.Empty("style:table-cell-properties", properties);
      w.writeEndElement();
    };
    const QString rule = Points(kRule) + " solid #000000";
    // The ruled cells of the report's tables; the other two serve the title page, where CBlank
    // keeps only the bottom rule, as the line to write on.
    cell("CRuled", {"fo:border", rule, "fo:padding", Points(kCellPadding)});
    cell("CPlain", {"fo:border", "none", "fo:padding", Points(kCellPadding)});
    cell("CBlank", {"fo:border", "none", "fo:border-bottom", rule, "fo:padding", Points(kCellPadding)});

    w.Start("style:style", {"style:name", "FFormula", "style:family", "graphic"});
    // Centred on the line's text, so the formula's number stands level with its middle. Figures,
    // in the style below, are placed from the baseline instead.
    w.Empty("style:graphic-properties", {"style:vertical-pos", "middle", "style:vertical-rel", "text",
                                           "fo:border", "none", "fo:padding", "0pt"});
    w.writeEndElement();
    w.Start("style:style", {"style:name", "FPicture", "style:family", "graphic"});
    w.Empty("style:graphic-properties", {"style:vertical-pos", "top", "style:vertical-rel", "baseline",
                                           "fo:border", "none", "fo:padding", "0pt"});
    w.writeEndElement();
    w.writeEndElement();
  }

  XmlWriter w_;
  const BodyPages& pages_;
  OdtPackage& package_;
  int pictures_ = 0, figures_ = 0, headings_ = 0;
  bool firstHeading_ = true;
  std::set<int> sizes_;
  // What the first pass works out for one table and the second one writes.
  struct Pieces {
    TableShape shape;
    QList<TablePiece> pieces;
  };
  // Filled by Shape and read by Add through table_, both in the order of the blocks.
  std::vector<Pieces> tables_;
  int table_ = 0, piece_ = 0;
  struct Columns {
    QList<double> widths;
    bool whole;  // not split between pages
  };
  // Runs through the pieces of the tables one after another; the index plus one is the number in
  // the style's name.
  QList<Columns> parts_;
};

// The title and kind of work go out even when empty, but without an author both creator fields are
// left out. The date is written in ISO form, which does not depend on the locale.
QByteArray Meta(const ReportContent& c) {
  XmlWriter w = OdfPart("office:document-meta");
  w.Start("office:meta", {});
  w.TextElement("meta:generator", c.program);
  w.TextElement("dc:title", c.title);
  w.TextElement("dc:subject", c.kind);
  if (!c.student.author.isEmpty()) {
    w.TextElement("meta:initial-creator", c.student.author);
    w.TextElement("dc:creator", c.student.author);
  }
  w.TextElement("dc:language", "ru-RU");
  w.TextElement("meta:creation-date", c.when.toString(Qt::ISODate));
  return w.Bytes();
}

}  // namespace

QByteArray OdtOf(const ReportContent& content, const BodyPages& pages) {
  OdtPackage package;
  // Building the body already adds the pictures and formula objects, so they precede content.xml
  // in the package. Zip must come last: the manifest is made there and lists only what has been
  // added by then.
  ContentXml body(content, pages, package);
  package.Add("content.xml", body.Document(), "text/xml");
  package.Add("styles.xml", OdtStyles(), "text/xml");
  package.Add("meta.xml", Meta(content), "text/xml");
  return package.Zip();
}

}  // namespace rgr
