/*
 * Builds the six XML parts of a workbook in memory and packs them with ZipFiles. The parts refer
 * to each other by position and by name: StyleOf returns indexes into the cellXfs list that Styles
 * writes, Workbook names a relationship id that Relations must define, and ContentTypes repeats
 * the part paths given in XlsxTable. Changing one side alone leaves a file that spreadsheets
 * refuse or show wrongly.
 */
#include "XlsxTable.h"

#include <algorithm>
#include <array>
#include <functional>

#include "packaging/XmlWriter.h"
#include "packaging/ZipFiles.h"
#include "platform/SaveFile.h"
#include "texts/ShortestText.h"

namespace rgr {

namespace {

const QString kMain = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString kRelations = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
// Used twice: as the namespace of the r: prefix in the workbook part, and as the stem of each
// relationship's type.
const QString kOfficeRelations =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

// Styles by index, as styles.xml below lists them: plain, the header's bold, then the
// marks' light fills (green, red, yellow) that a printout keeps readable.
int StyleOf(const SheetCell& cell, bool header) { return header ? 1 : cell.mark == SheetCell::Mark::None ? 0 : 1 + int(cell.mark); }

// "A", "Z", "AA" …
QString ColumnName(int c) {
  QString name;
  // Column letters have no zero digit, so the index is first made 1-based and one is taken off
  // again at each step. Index 27 becomes 28: 27 % 26 gives "B", 27 / 26 leaves 1, which gives "A",
  // hence "AB".
  for (++c; c > 0; c = (c - 1) / 26) name.prepend(QChar(u'A' + (c - 1) % 26));
  return name;
}

// Characters as a spreadsheet's default font lays them out, with a margin.
double Width(const SheetCell& cell) { return std::min(80.0, cell.text.size() * 1.1 + 2); }

// The writer opens the root itself, so a body closes only the elements it has started.
QByteArray Xml(const QString& root, const QList<XmlNamespace>& namespaces,
               const std::function<void(XmlWriter&)>& body) {
  XmlWriter w(root, namespaces, {}, XmlDeclaration::Standalone);
  body(w);
  return w.Bytes();
}

// The format fixes the order of the sections: sheetViews, then cols, then sheetData.
QByteArray Sheet(const QList<QList<SheetCell>>& rows, int frozenColumns) {
  return Xml("worksheet", {{"", kMain}}, [&](XmlWriter& w) {
    w.Start("sheetViews");
    w.Start("sheetView", {"workbookViewId", "0"});
    QStringList pane;
    if (frozenColumns > 0) pane << "xSplit" << QString::number(frozenColumns);
    // With three frozen columns the scrolling part starts at "D2" and is the bottom right pane.
    // With none, xSplit is left out, the start is "A2" and the pane is the bottom left one, as
    // only the header row is split off.
    w.Empty("pane", pane << "ySplit" << "1" << "topLeftCell" << ColumnName(frozenColumns) + "2" << "activePane"
                         << (frozenColumns > 0 ? "bottomRight" : "bottomLeft") << "state" << "frozen");
    w.writeEndElement();
    w.writeEndElement();

    QList<double> widths;
    for (const QList<SheetCell>& row : rows)
      for (qsizetype c = 0; c < row.size(); ++c) {
        // Rows may differ in length, so the list grows to the longest one. A ten-character text
        // asks for a width of 13, and no column gets more than 80.
        if (widths.size() <= c) widths.resize(c + 1, 0);
        widths[c] = std::max(widths[c], Width(row[c]));
      }
    // The format does not allow a cols element without a col, so a table with no cells leaves it
    // out.
    if (!widths.isEmpty()) {
      w.Start("cols");
      for (qsizetype c = 0; c < widths.size(); ++c)
        w.Empty("col", {"min", QString::number(c + 1), "max", QString::number(c + 1), "width",
                        QString::number(widths[c], 'f', 1), "customWidth", "1"});
      w.writeEndElement();
    }

    w.Start("sheetData");
    for (qsizetype r = 0; r < rows.size(); ++r) {
      w.Start("row", {"r", QString::number(r + 1)});
      for (qsizetype c = 0; c < rows[r].size(); ++c) {
        const SheetCell& cell = rows[r][c];
        const int style = StyleOf(cell, r == 0);
        // An empty plain cell can be skipped because each written cell carries its own reference,
        // so those after it keep their columns. An empty cell with a style is still written, to
        // show its fill.
        if (!cell.number && cell.text.isEmpty() && style == 0) continue;
        QStringList attributes{"r", ColumnName(int(c)) + QString::number(r + 1)};
        if (style != 0) attributes << "s" << QString::number(style);
        // A set number wins over the text, which then counts only towards the column width.
        if (cell.number) {
          w.Start("c", attributes);
          w.TextElement("v", QString::fromStdString(ShortestText(*cell.number)));
        } else if (!cell.text.isEmpty()) {
          // An inline string keeps the text in the cell itself, so the workbook needs no shared
          // strings part.
          w.Start("c", attributes << "t" << "inlineStr");
          w.Start("is");
          // Without this attribute a reader may drop leading and trailing spaces.
          w.Start("t", {"xml:space", "preserve"});
          w.Text(cell.text);  // a string, never a formula, whatever it begins with
          w.writeEndElement();
          w.writeEndElement();
        } else {
          w.Start("c", attributes);
        }
        w.writeEndElement();
      }
      w.writeEndElement();
    }
    w.writeEndElement();
  });
}

// Fonts, fills and formats are referred to by their position in these lists, so inserting an entry
// anywhere but at the end shifts every index after it.
QByteArray Styles() {
  return Xml("styleSheet", {{"", kMain}}, [](XmlWriter& w) {
    w.Start("fonts", {"count", "2"});
    for (const bool bold : {false, true}) {
      w.Start("font");
      if (bold) w.Empty("b");
      w.Empty("sz", {"val", "11"});
      w.Empty("name", {"val", "Calibri"});
      w.writeEndElement();
    }
    w.writeEndElement();
    // The first two fills are the ones every workbook reserves.
    QStringList fills{QString(), QString()};
    // The colours follow the order of Mark and land at fill indexes 2 to 4. Each gets an opaque
    // alpha in front: 0xC6EFCE becomes "FFC6EFCE".
    for (const unsigned rgb : {SheetCell::kFills[1], SheetCell::kFills[2], SheetCell::kFills[3]})
      fills << QStringLiteral("FF%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
    w.Start("fills", {"count", QString::number(fills.size())});
    for (qsizetype i = 0; i < fills.size(); ++i) {
      w.Start("fill");
      w.Start("patternFill", {"patternType", i == 0 ? "none" : i == 1 ? "gray125" : "solid"});
      // A solid pattern is painted in its foreground colour, so the fill goes here and not into
      // bgColor.
      if (i > 1) w.Empty("fgColor", {"rgb", fills[i]});
      w.writeEndElement();
      w.writeEndElement();
    }
    w.writeEndElement();
    w.Start("borders", {"count", "1"});
    w.Empty("border");
    w.writeEndElement();
    w.Start("cellStyleXfs", {"count", "1"});
    w.Empty("xf");
    w.writeEndElement();
    // Plain, bold, then one a fill.
    const QList<std::pair<int, int>> formats{{0, 0}, {1, 0}, {0, 2}, {0, 3}, {0, 4}};
    // A cell's style is an index into this list: Doubt is 3, StyleOf adds 1, and entry 4 pairs the
    // plain font with fill 4, the yellow.
    w.Start("cellXfs", {"count", QString::number(formats.size())});
    for (const auto& [font, fill] : formats) {
      QStringList attributes{"fontId", QString::number(font), "fillId", QString::number(fill), "borderId", "0",
                             "xfId", "0"};
      if (font) attributes << "applyFont" << "1";
      if (fill) attributes << "applyFill" << "1";
      w.Empty("xf", attributes);
    }
    w.writeEndElement();
  });
}

QByteArray Workbook(const QString& sheet) {
  return Xml("workbook", {{"", kMain}, {"r", kOfficeRelations}}, [&](XmlWriter& w) {
    w.Start("sheets");
    // The r:id is looked up in xl/_rels/workbook.xml.rels, where rId1 must be the worksheet.
    w.Empty("sheet", {"name", sheet, "sheetId", "1", "r:id", "rId1"});
    w.writeEndElement();
  });
}

// Relationships: {id, type's last part, target}.
QByteArray Relations(const QList<std::array<QString, 3>>& relations) {
  // Targets are relative to the folder of the part they belong to, so the workbook's
  // "worksheets/sheet1.xml" means xl/worksheets/sheet1.xml.
  return Xml("Relationships", {{"", kRelations}}, [&](XmlWriter& w) {
    for (const auto& [id, type, target] : relations)
      w.Empty("Relationship", {"Id", id, "Type", kOfficeRelations + '/' + type, "Target", target});
  });
}

// The xml default covers any part not named below; these three need their own types to be
// recognised. Part names start with a slash here, unlike the paths in the archive.
QByteArray ContentTypes() {
  const QString sml = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.");
  return Xml("Types", {{"", "http://schemas.openxmlformats.org/package/2006/content-types"}}, [&](XmlWriter& w) {
    w.Empty("Default", {"Extension", "rels", "ContentType", "application/vnd.openxmlformats-package.relationships+xml"});
    w.Empty("Default", {"Extension", "xml", "ContentType", "application/xml"});
    for (const auto& [part, type] : {std::pair{"/xl/workbook.xml", "sheet.main+xml"},
                                     std::pair{"/xl/worksheets/sheet1.xml", "worksheet+xml"},
                                     std::pair{"/xl/styles.xml", "styles+xml"}})
      w.Empty("Override", {"PartName", part, "ContentType", sml + type});
  });
}

}  // namespace

QByteArray XlsxTable(const QString& sheet, const QList<QList<SheetCell>>& rows, int frozenColumns) {
  return ZipFiles({{QStringLiteral("[Content_Types].xml"), ContentTypes()},
                   {QStringLiteral("_rels/.rels"),
                    Relations({{QStringLiteral("rId1"), QStringLiteral("officeDocument"), QStringLiteral("xl/workbook.xml")}})},
                   {QStringLiteral("xl/workbook.xml"), Workbook(sheet)},
                   {QStringLiteral("xl/_rels/workbook.xml.rels"),
                    Relations({{QStringLiteral("rId1"), QStringLiteral("worksheet"), QStringLiteral("worksheets/sheet1.xml")},
                               {QStringLiteral("rId2"), QStringLiteral("styles"), QStringLiteral("styles.xml")}})},
                   {QStringLiteral("xl/styles.xml"), Styles()},
                   {QStringLiteral("xl/worksheets/sheet1.xml"), Sheet(rows, frozenColumns)}});
}

void SaveXlsxTable(const QString& path, const QString& sheet, const QList<QList<SheetCell>>& rows, int frozenColumns) {
  // A workbook that could not be packed is a failure to make the content.
  SaveFile(path, [&](QIODevice& device) {
    const QByteArray book = XlsxTable(sheet, rows, frozenColumns);
    // False covers both an empty book and a short write; a write that fails returns -1, which does
    // not equal the size either.
    return !book.isEmpty() && device.write(book) == book.size();
  });
}

}  // namespace rgr
