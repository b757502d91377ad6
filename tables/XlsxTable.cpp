#include "XlsxTable.h"

#include <QXmlStreamWriter>
#include <algorithm>
#include <array>
#include <functional>

#include "packaging/ZipFiles.h"
#include "platform/SaveFile.h"
#include "texts/ShortestText.h"

namespace rgr {

namespace {

const QString kMain = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString kRelations = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString kOfficeRelations =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

// Styles by index, as styles.xml below lists them: plain, the header's bold, then the
// marks' light fills (green, red, yellow) that a printout keeps readable.
int StyleOf(const SheetCell& cell, bool header) { return header ? 1 : cell.mark == SheetCell::Mark::None ? 0 : 1 + int(cell.mark); }

// "A", "Z", "AA" …
QString ColumnName(int c) {
  QString name;
  for (++c; c > 0; c = (c - 1) / 26) name.prepend(QChar(u'A' + (c - 1) % 26));
  return name;
}

// Characters as a spreadsheet's default font lays them out, with a margin.
double Width(const SheetCell& cell) { return std::min(80.0, cell.text.size() * 1.1 + 2); }

// A reader of the XML takes a carriage return in a text for a line end and gives a line
// feed instead; written as a character reference, it stays.
void WriteText(QXmlStreamWriter& w, const QString& text) {
  const QStringList pieces = text.split(u'\r');
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    if (i > 0) w.writeEntityReference(QStringLiteral("#13"));
    w.writeCharacters(pieces[i]);
  }
}

QByteArray Xml(const std::function<void(QXmlStreamWriter&)>& body) {
  QByteArray xml;
  QXmlStreamWriter w(&xml);
  w.writeStartDocument(QStringLiteral("1.0"), true);
  body(w);
  w.writeEndDocument();
  return xml;
}

QByteArray Sheet(const QList<QList<SheetCell>>& rows, int frozenColumns) {
  return Xml([&](QXmlStreamWriter& w) {
    w.writeDefaultNamespace(kMain);
    w.writeStartElement(kMain, QStringLiteral("worksheet"));
    w.writeStartElement(kMain, QStringLiteral("sheetViews"));
    w.writeStartElement(kMain, QStringLiteral("sheetView"));
    w.writeAttribute(QStringLiteral("workbookViewId"), QStringLiteral("0"));
    w.writeEmptyElement(kMain, QStringLiteral("pane"));
    if (frozenColumns > 0) w.writeAttribute(QStringLiteral("xSplit"), QString::number(frozenColumns));
    w.writeAttribute(QStringLiteral("ySplit"), QStringLiteral("1"));
    w.writeAttribute(QStringLiteral("topLeftCell"), ColumnName(frozenColumns) + QStringLiteral("2"));
    w.writeAttribute(QStringLiteral("activePane"), frozenColumns > 0 ? QStringLiteral("bottomRight") : QStringLiteral("bottomLeft"));
    w.writeAttribute(QStringLiteral("state"), QStringLiteral("frozen"));
    w.writeEndElement();
    w.writeEndElement();

    QList<double> widths;
    for (const QList<SheetCell>& row : rows)
      for (qsizetype c = 0; c < row.size(); ++c) {
        if (widths.size() <= c) widths.resize(c + 1, 0);
        widths[c] = std::max(widths[c], Width(row[c]));
      }
    if (!widths.isEmpty()) {
      w.writeStartElement(kMain, QStringLiteral("cols"));
      for (qsizetype c = 0; c < widths.size(); ++c) {
        w.writeEmptyElement(kMain, QStringLiteral("col"));
        w.writeAttribute(QStringLiteral("min"), QString::number(c + 1));
        w.writeAttribute(QStringLiteral("max"), QString::number(c + 1));
        w.writeAttribute(QStringLiteral("width"), QString::number(widths[c], 'f', 1));
        w.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
      }
      w.writeEndElement();
    }

    w.writeStartElement(kMain, QStringLiteral("sheetData"));
    for (qsizetype r = 0; r < rows.size(); ++r) {
      w.writeStartElement(kMain, QStringLiteral("row"));
      w.writeAttribute(QStringLiteral("r"), QString::number(r + 1));
      for (qsizetype c = 0; c < rows[r].size(); ++c) {
        const SheetCell& cell = rows[r][c];
        const int style = StyleOf(cell, r == 0);
        if (!cell.number && cell.text.isEmpty() && style == 0) continue;
        w.writeStartElement(kMain, QStringLiteral("c"));
        w.writeAttribute(QStringLiteral("r"), ColumnName(int(c)) + QString::number(r + 1));
        if (style != 0) w.writeAttribute(QStringLiteral("s"), QString::number(style));
        if (cell.number) {
          w.writeTextElement(kMain, QStringLiteral("v"), QString::fromStdString(ShortestText(*cell.number)));
        } else if (!cell.text.isEmpty()) {
          w.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
          w.writeStartElement(kMain, QStringLiteral("is"));
          w.writeStartElement(kMain, QStringLiteral("t"));
          w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
          WriteText(w, cell.text);  // a string, never a formula, whatever it begins with
          w.writeEndElement();
          w.writeEndElement();
        }
        w.writeEndElement();
      }
      w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
  });
}

QByteArray Styles() {
  return Xml([](QXmlStreamWriter& w) {
    w.writeDefaultNamespace(kMain);
    w.writeStartElement(kMain, QStringLiteral("styleSheet"));
    w.writeStartElement(kMain, QStringLiteral("fonts"));
    w.writeAttribute(QStringLiteral("count"), QStringLiteral("2"));
    for (const bool bold : {false, true}) {
      w.writeStartElement(kMain, QStringLiteral("font"));
      if (bold) w.writeEmptyElement(kMain, QStringLiteral("b"));
      w.writeEmptyElement(kMain, QStringLiteral("sz"));
      w.writeAttribute(QStringLiteral("val"), QStringLiteral("11"));
      w.writeEmptyElement(kMain, QStringLiteral("name"));
      w.writeAttribute(QStringLiteral("val"), QStringLiteral("Calibri"));
      w.writeEndElement();
    }
    w.writeEndElement();
    // The first two fills are the ones every workbook reserves.
    QStringList fills{QString(), QString()};
    for (const unsigned rgb : {SheetCell::kFills[1], SheetCell::kFills[2], SheetCell::kFills[3]})
      fills << QStringLiteral("FF%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
    w.writeStartElement(kMain, QStringLiteral("fills"));
    w.writeAttribute(QStringLiteral("count"), QString::number(fills.size()));
    for (qsizetype i = 0; i < fills.size(); ++i) {
      w.writeStartElement(kMain, QStringLiteral("fill"));
      w.writeStartElement(kMain, QStringLiteral("patternFill"));
      w.writeAttribute(QStringLiteral("patternType"),
                       i == 0 ? QStringLiteral("none") : i == 1 ? QStringLiteral("gray125") : QStringLiteral("solid"));
      if (i > 1) {
        w.writeEmptyElement(kMain, QStringLiteral("fgColor"));
        w.writeAttribute(QStringLiteral("rgb"), fills[i]);
      }
      w.writeEndElement();
      w.writeEndElement();
    }
    w.writeEndElement();
    w.writeStartElement(kMain, QStringLiteral("borders"));
    w.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
    w.writeEmptyElement(kMain, QStringLiteral("border"));
    w.writeEndElement();
    w.writeStartElement(kMain, QStringLiteral("cellStyleXfs"));
    w.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
    w.writeEmptyElement(kMain, QStringLiteral("xf"));
    w.writeEndElement();
    // Plain, bold, then one a fill.
    const QList<std::pair<int, int>> formats{{0, 0}, {1, 0}, {0, 2}, {0, 3}, {0, 4}};
    w.writeStartElement(kMain, QStringLiteral("cellXfs"));
    w.writeAttribute(QStringLiteral("count"), QString::number(formats.size()));
    for (const auto& [font, fill] : formats) {
      w.writeEmptyElement(kMain, QStringLiteral("xf"));
      w.writeAttribute(QStringLiteral("fontId"), QString::number(font));
      w.writeAttribute(QStringLiteral("fillId"), QString::number(fill));
      w.writeAttribute(QStringLiteral("borderId"), QStringLiteral("0"));
      w.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
      if (font) w.writeAttribute(QStringLiteral("applyFont"), QStringLiteral("1"));
      if (fill) w.writeAttribute(QStringLiteral("applyFill"), QStringLiteral("1"));
    }
    w.writeEndElement();
    w.writeEndElement();
  });
}

QByteArray Workbook(const QString& sheet) {
  return Xml([&](QXmlStreamWriter& w) {
    w.writeDefaultNamespace(kMain);
    w.writeNamespace(kOfficeRelations, QStringLiteral("r"));
    w.writeStartElement(kMain, QStringLiteral("workbook"));
    w.writeStartElement(kMain, QStringLiteral("sheets"));
    w.writeEmptyElement(kMain, QStringLiteral("sheet"));
    w.writeAttribute(QStringLiteral("name"), sheet);
    w.writeAttribute(QStringLiteral("sheetId"), QStringLiteral("1"));
    w.writeAttribute(kOfficeRelations, QStringLiteral("id"), QStringLiteral("rId1"));
    w.writeEndElement();
    w.writeEndElement();
  });
}

// Relationships: {id, type's last part, target}.
QByteArray Relations(const QList<std::array<QString, 3>>& relations) {
  return Xml([&](QXmlStreamWriter& w) {
    w.writeDefaultNamespace(kRelations);
    w.writeStartElement(kRelations, QStringLiteral("Relationships"));
    for (const auto& [id, type, target] : relations) {
      w.writeEmptyElement(kRelations, QStringLiteral("Relationship"));
      w.writeAttribute(QStringLiteral("Id"), id);
      w.writeAttribute(QStringLiteral("Type"), kOfficeRelations + '/' + type);
      w.writeAttribute(QStringLiteral("Target"), target);
    }
    w.writeEndElement();
  });
}

QByteArray ContentTypes() {
  const QString types = QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
  const QString sml = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.");
  return Xml([&](QXmlStreamWriter& w) {
    w.writeDefaultNamespace(types);
    w.writeStartElement(types, QStringLiteral("Types"));
    w.writeEmptyElement(types, QStringLiteral("Default"));
    w.writeAttribute(QStringLiteral("Extension"), QStringLiteral("rels"));
    w.writeAttribute(QStringLiteral("ContentType"),
                     QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
    w.writeEmptyElement(types, QStringLiteral("Default"));
    w.writeAttribute(QStringLiteral("Extension"), QStringLiteral("xml"));
    w.writeAttribute(QStringLiteral("ContentType"), QStringLiteral("application/xml"));
    for (const auto& [part, type] : {std::pair{QStringLiteral("/xl/workbook.xml"), QStringLiteral("sheet.main+xml")},
                                     std::pair{QStringLiteral("/xl/worksheets/sheet1.xml"), QStringLiteral("worksheet+xml")},
                                     std::pair{QStringLiteral("/xl/styles.xml"), QStringLiteral("styles+xml")}}) {
      w.writeEmptyElement(types, QStringLiteral("Override"));
      w.writeAttribute(QStringLiteral("PartName"), part);
      w.writeAttribute(QStringLiteral("ContentType"), sml + type);
    }
    w.writeEndElement();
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
    return !book.isEmpty() && device.write(book) == book.size();
  });
}

}  // namespace rgr
