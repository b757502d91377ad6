#include "platform/OdsSheets.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <optional>

#include "classwork/variants/SheetNumber.h"

namespace rgr::workbook {

namespace {

const QString kTableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kOfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kTextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

bool IsTable(const QXmlStreamReader& xml) {
  return xml.isStartElement() && xml.namespaceUri() == kTableNs && xml.name() == u"table";
}

bool IsParagraph(const QXmlStreamReader& xml) {
  return xml.namespaceUri() == kTextNs && (xml.name() == u"p" || xml.name() == u"h");
}

// How many times a row or cell stands, at least once.
std::size_t Repeated(const QXmlStreamReader& xml, const QString& attribute) {
  bool ok = false;
  const int times = xml.attributes().value(kTableNs, attribute).toInt(&ok);
  return ok && times > 0 ? std::size_t(times) : 1;
}

// The text of a cell's paragraphs, a line each, with their spaces and tabs; notes,
// pictures and the like left out. Nothing where the cell has no paragraph.
std::optional<QString> ParagraphsText(XmlPart& part, const TextBudget& budget) {
  std::optional<QString> text;
  const auto add = [&](QStringView more) {
    budget.Afford(TextBytes(std::size_t(text->size() + more.size())));
    *text += more;
  };
  bool paragraph = false;
  for (const int cell = part.Depth(); part.NextWithin(cell);) {
    const QXmlStreamReader& xml = part.xml();
    if (xml.isCharacters() && paragraph) add(xml.text());
    if (xml.isEndElement() && IsParagraph(xml)) paragraph = false;
    if (!xml.isStartElement()) continue;
    if (xml.namespaceUri() != kTextNs) {
      part.Skip();
    } else if (IsParagraph(xml)) {
      if (!text) text.emplace();
      else if (!text->isEmpty()) add(u"\n");
      paragraph = true;
    } else if (!paragraph) {
      continue;  // a list, its items: their paragraphs are read as they come
    } else if (xml.name() == u"s") {
      bool ok = false;
      const int spaces = xml.attributes().value(kTextNs, QStringLiteral("c")).toInt(&ok);
      add(QString(ok && spaces > 0 ? std::min(spaces, 1000) : 1, u' '));
    } else if (xml.name() == u"tab") {
      add(u"\t");
    } else if (xml.name() == u"line-break") {
      add(u"\n");
    }
  }
  return text;
}

// A cell, `times` over: a number by its value, anything else by its paragraphs. A
// formula without a value type or a paragraph (an empty text it gives has one), or a
// number type without its value, was saved without the value it gives.
void ReadCell(XmlPart& part, std::size_t column, std::size_t times, char16_t separator, SheetRows& rows) {
  const QXmlStreamAttributes a = part.xml().attributes();
  const QStringView type = a.value(kOfficeNs, QStringLiteral("value-type"));
  const bool number = type == u"float" || type == u"percentage" || type == u"currency";
  const bool formula = a.hasAttribute(kTableNs, QStringLiteral("formula"));
  if (number) {
    part.Skip();
    if (formula && !a.hasAttribute(kOfficeNs, QStringLiteral("value"))) return rows.Cell(column, {}, times, true);
    const QString value = a.value(kOfficeNs, QStringLiteral("value")).toString();
    rows.budget().Afford(TextBytes(std::size_t(value.size())));
    return rows.Cell(column, SheetNumberText(value.toStdString(), separator), times);
  }
  const std::optional<QString> text = ParagraphsText(part, rows.budget());
  if (formula && type.isEmpty() && !text) return rows.Cell(column, {}, times, true);
  if (text) rows.Cell(column, Utf16(*text), times);
}

void ReadRow(XmlPart& part, char16_t separator, SheetRows& rows) {
  std::size_t column = 0;
  for (const int row = part.Depth(); part.NextWithin(row);) {
    if (!part.xml().isStartElement()) continue;
    const std::size_t cells = Repeated(part.xml(), QStringLiteral("number-columns-repeated"));
    ReadCell(part, column, cells, separator, rows);
    column += cells;
  }
}

// The rows of the table the reader stands on, rows inside its groups and header
// included.
std::vector<CellRow> TableRows(XmlPart& part, char16_t separator) {
  SheetRows rows;
  long long row = 1;  // the next row's number
  for (const int table = part.Depth(); part.NextWithin(table);) {
    const QXmlStreamReader& xml = part.xml();
    if (!xml.isStartElement()) continue;
    if (xml.namespaceUri() != kTableNs || xml.name() == u"table-column" || xml.name() == u"table-columns" ||
        xml.name() == u"table-header-columns") {
      part.Skip();  // shapes, forms and the columns' styles
    } else if (xml.name() == u"table-row") {
      const std::size_t times = Repeated(xml, QStringLiteral("number-rows-repeated"));
      ReadRow(part, separator, rows);
      rows.EndRow(row, times);
      row += static_cast<long long>(times);
    }
  }
  return rows.Take();
}

}  // namespace

OdsSheets::OdsSheets(std::function<std::unique_ptr<XmlPart>()> open) : open_(std::move(open)) {
  const std::unique_ptr<XmlPart> part = open_();
  while (part->Next())
    if (IsTable(part->xml())) {
      AddName(part->xml().attributes().value(kTableNs, QStringLiteral("name")));
      part->Skip();
    }
}

std::vector<CellRow> OdsSheets::Rows(std::size_t index, char16_t separator) {
  if (!part_ || index < next_) {
    part_.reset();  // one part open at a time
    part_ = open_();
    next_ = 0;
  }
  for (;;) {
    if (!part_->Next()) Damaged(QStringLiteral("нет таблицы %1").arg(index + 1));
    if (!IsTable(part_->xml())) continue;
    if (next_++ == index) return TableRows(*part_, separator);
    part_->Skip();
  }
}

}  // namespace rgr::workbook
