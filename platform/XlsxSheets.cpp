/*
 * Reads an .xlsx workbook in two stages. The constructor lists the sheets and joins each to its
 * part's path through the relationship ids; Rows() then walks one sheet's XML, placing cells by
 * row and column, and has ReadCell() turn each into text. Shared strings are loaded once, at the
 * first Rows(), and kept for later sheets. The archive has one part open at a time, so each part
 * is finished with before the next is opened.
 */
#include "platform/XlsxSheets.h"

#include <QDir>
#include <QHash>

#include "classwork/variants/SheetNumber.h"

namespace rgr::workbook {

namespace {

// The text of the element the reader stands on: its <t> elements joined, rich text's
// runs included, the phonetic guides (<rPh>) left out.
QString RunsText(XmlPart& part, const TextBudget& budget) {
  QString text;
  for (const int inside = part.Depth(); part.NextWithin(inside);) {
    // Skip() and AddText() consume their element's end tag, so the loop resumes at the next
    // sibling and ends with the outer element.
    if (!part.xml().isStartElement()) continue;
    if (part.xml().name() == u"rPh") {
      part.Skip();
    } else if (part.xml().name() == u"t") {
      part.AddText(text, budget);
    }
  }
  return text;
}

// A relationship target is relative to its part's folder, or absolute in the package.
QString Resolved(const QString& folder, const QString& target) {
  // From "xl", both "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml" give
  // "xl/worksheets/sheet1.xml"; cleanPath also folds any "..".
  return QDir::cleanPath(target.startsWith(u'/') ? target.mid(1) : folder + u'/' + target);
}

// "BC12" → 54 (from 0); -1 when `reference` names no column.
long ColumnOf(QStringView reference) {
  long column = 0;
  qsizetype letters = 0;
  for (; letters < reference.size() && reference[letters].isLetter() && letters < 4; ++letters) {
    const char16_t c = reference[letters].toUpper().unicode();
    if (c < u'A' || c > u'Z') return -1;
    // Base 26 with A as 1: "BC" is 2 * 26 + 3 = 55, less one for counting from 0. Stopping after
    // four letters keeps a long run of them from overflowing.
    column = column * 26 + (c - u'A' + 1);
  }
  return letters == 0 ? -1 : column - 1;
}

}  // namespace

XlsxSheets::XlsxSheets(Archive& zip) : zip_(zip) {
  QHash<QString, std::size_t> sheetOfId;
  {
    const std::unique_ptr<XmlPart> part = zip_.Open(QStringLiteral("xl/workbook.xml"));
    while (part->Next()) {
      const QXmlStreamReader& xml = part->xml();
      if (!xml.isStartElement() || xml.name() != u"sheet") continue;
      AddName(xml.attributes().value(QLatin1StringView("name")));
      // Compared by local name, so the namespace prefix (usually "r:") may be any; the separate
      // sheetId attribute does not match.
      for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == u"id" && !a.value().isEmpty()) sheetOfId.insert(a.value().toString(), names().size() - 1);
    }
  }
  // A sheet whose relationship is not found keeps an empty path, which Rows() refuses only if that
  // sheet is asked for.
  paths_.resize(names().size());
  const std::unique_ptr<XmlPart> part = zip_.Open(QStringLiteral("xl/_rels/workbook.xml.rels"));
  while (part->Next()) {
    const QXmlStreamReader& xml = part->xml();
    if (!xml.isStartElement() || xml.name() != u"Relationship") continue;
    const QXmlStreamAttributes a = xml.attributes();
    const QString target = Resolved(QStringLiteral("xl"), a.value(QLatin1StringView("Target")).toString());
    if (const auto sheet = sheetOfId.constFind(a.value(QLatin1StringView("Id")).toString()); sheet != sheetOfId.cend())
      paths_[*sheet] = target;
    // Only the ending is compared, because the URI before it differs between the transitional and
    // strict forms of the format.
    if (a.value(QLatin1StringView("Type")).endsWith(u"/sharedStrings")) stringsPath_ = target;
  }
}

void XlsxSheets::ReadSharedStrings() {
  // Set even when there is no strings part, so that it is not looked for again and ReadCell() can
  // dereference it.
  shared_.emplace();
  if (stringsPath_.isEmpty()) return;
  TextBudget budget(u"в книге");
  const std::unique_ptr<XmlPart> part = zip_.Open(stringsPath_);
  while (part->Next()) {
    if (!part->xml().isStartElement() || part->xml().name() != u"si") continue;
    const QString text = RunsText(*part, budget);
    // The string object is counted along with its characters, so a flood of empty strings also
    // uses up the budget.
    budget.Spend(sizeof(std::u16string) + TextBytes(std::size_t(text.size())));
    shared_->emplace_back(Utf16(text));
  }
}

std::vector<CellRow> XlsxSheets::Rows(std::size_t index, char16_t separator) {
  if (paths_[index].isEmpty())
    Damaged(QStringLiteral("не найдена часть листа «%1»").arg(QString::fromStdU16String(names()[index])));
  // Must come before the sheet is opened, as it opens a part of its own.
  if (!shared_) ReadSharedStrings();
  SheetRows rows;
  const std::unique_ptr<XmlPart> part = zip_.Open(paths_[index]);
  int row = 0;
  long column = -1;
  while (part->Next()) {
    const QXmlStreamReader& xml = part->xml();
    if (xml.isEndElement() && xml.name() == u"row") rows.EndRow(row);
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"row") {
      bool ok = false;
      const int number = xml.attributes().value(QLatin1StringView("r")).toInt(&ok);
      // Row numbers only rise: after row 5, r="9" gives 9, while r="3", or none, gives 6.
      row = ok && number > row ? number : row + 1;
      column = -1;
    } else if (xml.name() == u"c") {
      const long named = ColumnOf(xml.attributes().value(QLatin1StringView("r")));
      // Columns only rise within a row too: after column 2, "F3" gives 5, while "B3" or no
      // reference gives 3.
      column = named > column ? named : column + 1;
      ReadCell(*part, std::size_t(column), separator, rows);
    }
  }
  return rows.Take();
}

// <c t="…"><f>formula</f><v>stored value</v></c>, or an inline string in <is>. A formula
// saved without its value (<v> missing, or empty where a number belongs) is no blank.
void XlsxSheets::ReadCell(XmlPart& part, std::size_t column, char16_t separator, SheetRows& rows) const {
  const QString type = part.xml().attributes().value(QLatin1StringView("t")).toString();
  const bool number = type.isEmpty() || type == u"n";
  QString value;
  bool formula = false, stored = false;
  for (const int cell = part.Depth(); part.NextWithin(cell);) {
    if (!part.xml().isStartElement()) continue;
    if (part.xml().name() == u"f") {
      formula = true;
      part.Skip();
    } else if (part.xml().name() == u"v") {
      part.AddText(value, rows.budget());
      stored = true;
    } else if (part.xml().name() == u"is") {
      value = RunsText(part, rows.budget());
      stored = true;
    } else {
      part.Skip();
    }
  }
  // A text formula with an empty <v> is not caught here: its stored result is an empty string.
  if (formula && (!stored || (number && value.isEmpty()))) return rows.Cell(column, {}, 1, true);
  if (type == u"s" && !value.isEmpty()) {
    bool ok = false;
    // The value is a position counted from 0, so "3" means the fourth shared string. An empty
    // value skips this branch and ends as empty text.
    const int index = value.toInt(&ok);
    if (!ok || index < 0 || std::size_t(index) >= shared_->size()) Damaged(QStringLiteral("нет общей строки %1").arg(value.left(20)));
    return rows.Cell(column, (*shared_)[std::size_t(index)]);
  }
  if (number) return rows.Cell(column, SheetNumberText(value.toStdString(), separator));
  // Other types keep their stored text as it is: a true boolean gives "1".
  rows.Cell(column, Utf16(value));
}

}  // namespace rgr::workbook
