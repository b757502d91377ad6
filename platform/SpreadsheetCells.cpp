/*
 * Unpacks a workbook held in memory and turns one sheet into numbered rows of cell texts. The
 * archive's parts decide between two readers, one for each format; both choose the sheet by index,
 * walk its XML in a single forward pass and feed a shared collector that fills gaps and counts
 * cells. Problems found on the way are thrown as Refused and become the result's refusal at the
 * one public function. The XML helpers share a reader with their callers, so each must leave it on
 * the end tag of the element it was given.
 */
#include "platform/SpreadsheetCells.h"

#include <QBuffer>
#include <QDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <climits>
#include <optional>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include "classwork/variants/SheetNumber.h"
#include "classwork/variants/TextDecoding.h"
#include "texts/Quoted.h"

namespace rgr {

namespace {

// What a workbook's part may unpack to, and how many cells a sheet may give: far beyond
// a class's, short of a zip bomb's.
constexpr qint64 kMostPartBytes = 256 << 20;
// Counts the empty cells that fill gaps and the copies made by repetition, not just the cells with
// text.
constexpr std::size_t kMostCells = 2'000'000;

// A refusal on its way out of the reading.
struct Refused {
  // Becomes SpreadsheetCells::refusal unchanged, so it must be a complete message and never empty.
  std::u16string why;
};

[[noreturn]] void Damaged(const QString& what) {
  throw Refused{u"таблица повреждена или сохранена не до конца (" + what.toStdU16String() + u"); " +
                std::u16string(kSaveAsCsv)};
}

// The members are chained by pointers: zip_ reads from buffer_, which reads from bytes_. They must
// stay declared in this order, and an Archive must not be moved.
class Archive {
 public:
  explicit Archive(const QByteArray& bytes) : bytes_(bytes), buffer_(&bytes_), zip_(&buffer_) {
    if (!zip_.open(QuaZip::mdUnzip)) Damaged(QStringLiteral("архив ZIP не читается"));
  }

  // Moves the archive's current entry as a side effect; Part selects its own entry, so the two can
  // be called in any order.
  bool Has(const QString& path) { return zip_.setCurrentFile(path); }

  // The part unpacked, or nothing if the archive has no such part.
  std::optional<QByteArray> Part(const QString& path) {
    if (!zip_.setCurrentFile(path)) return std::nullopt;
    QuaZipFile file(&zip_);
    if (!file.open(QIODevice::ReadOnly)) Damaged(QStringLiteral("часть «%1» не открывается").arg(path));
    QByteArray data;
    char chunk[1 << 16];
    for (qint64 read; (read = file.read(chunk, sizeof chunk)) > 0;) {
      data.append(chunk, read);
      // Measured on the bytes really unpacked rather than on a size the archive declares; data
      // passes the limit by at most one chunk before the refusal.
      if (data.size() > kMostPartBytes) Damaged(QStringLiteral("часть «%1» больше 256 МиБ").arg(path));
    }
    file.close();
    // Asked after close() because the entry's checksum is compared when it is closed.
    if (file.getZipError() != UNZ_OK) Damaged(QStringLiteral("часть «%1» не распаковывается").arg(path));
    return data;
  }

  QByteArray Needed(const QString& path) {
    std::optional<QByteArray> part = Part(path);
    if (!part) Damaged(QStringLiteral("нет части «%1»").arg(path));
    return *part;
  }

 private:
  QByteArray bytes_;
  QBuffer buffer_;
  QuaZip zip_;
};

// To be called after every reading loop: atEnd() is also true after a markup error, so without
// this a truncated part would pass for a short one.
void Check(const QXmlStreamReader& xml, const QString& path) {
  if (xml.hasError())
    Damaged(QStringLiteral("ошибка разметки в части «%1», строка %2").arg(path).arg(xml.lineNumber()));
}

// The rows of a sheet as they are found; cells and rows past the last that holds
// something are never made, so a sheet that repeats an empty row a million times costs
// nothing.
class Rows {
 public:
  // Column must not be below row_.size(), or the subtraction wraps; both callers pass rising
  // columns. With 2 cells in the row, column 5 and times 3, the count grows by 5 + 3 - 2 = 6:
  // three blanks and three texts. The limit is tested before any memory is taken.
  void Cell(std::size_t column, std::u16string text, std::size_t times = 1) {
    if (text.empty()) return;
    if (column > kMostCells || (cells_ += column + times - row_.size()) > kMostCells) TooMany();
    row_.resize(column);
    row_.insert(row_.end(), times, text);
  }

  // Numbers past an int's range stay at its end: only a message shows them.
  void EndRow(long long number, int times = 1) {
    // Cell has already counted the first copy, so only the further ones add to cells_. A row of 3
    // cells with number 10 and times 2 becomes rows 10 and 11 and adds 3.
    if (!row_.empty())
      for (int i = 0; i < times; ++i) {
        if (i > 0 && (cells_ += row_.size()) > kMostCells) TooMany();
        rows.push_back({int(std::min<long long>(number + i, INT_MAX)), row_});
      }
    row_.clear();
  }

  std::vector<CellRow> rows;

 private:
  [[noreturn]] static void TooMany() {
    throw Refused{u"в листе больше " + QString::number(kMostCells).toStdU16String() + u" ячеек: это не файл вариантов"};
  }

  std::vector<std::u16string> row_;
  // A total for the whole sheet; EndRow clears row_ but not this.
  std::size_t cells_ = 0;
};

// The sheet chosen among `names`, or a refusal naming those there are.
int Chosen(const QStringList& names, const QString& sheet) {
  if (names.isEmpty()) throw Refused{u"в книге нет ни одного листа"};
  if (sheet.isEmpty()) return 0;
  // An exact match anywhere wins before the looser comparison is tried: with sheets "a" and "A",
  // asking for "A" gives 1, not 0.
  for (int i = 0; i < names.size(); ++i)
    if (names[i] == sheet) return i;
  for (int i = 0; i < names.size(); ++i)
    if (names[i].trimmed().compare(sheet.trimmed(), Qt::CaseInsensitive) == 0) return i;
  std::u16string listed;
  for (const QString& name : names) listed += (listed.empty() ? u"" : u", ") + Quoted(name.toStdU16String());
  throw Refused{u"в книге нет листа " + Quoted(sheet.toStdU16String()) + u"; в ней листы " + listed};
}

// ---- Office Open XML

// The text of the element the reader stands on: its <t> elements joined, rich text's
// runs included, the phonetic guides (<rPh>) left out.
QString RunsText(QXmlStreamReader& xml) {
  QString text;
  // Depth counts the elements still open, the starting one included. The skipping and text-reading
  // calls consume their own end tags, so those branches leave depth alone.
  for (int depth = 1; depth > 0 && !xml.atEnd();) {
    xml.readNext();
    if (xml.isEndElement()) --depth;
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"rPh") {
      xml.skipCurrentElement();
    } else if (xml.name() == u"t") {
      text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
    } else {
      ++depth;
    }
  }
  return text;
}

// A relationship target is relative to its part's folder, or absolute in the package.
QString Resolved(const QString& folder, const QString& target) {
  // With folder "xl", "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml", "/xl/a.xml" gives
  // "xl/a.xml" and "../a.xml" gives "a.xml".
  return QDir::cleanPath(target.startsWith(u'/') ? target.mid(1) : folder + u'/' + target);
}

// "BC12" → 54 (from 0); -1 when `reference` names no column.
long ColumnOf(QStringView reference) {
  long column = 0;
  qsizetype letters = 0;
  for (; letters < reference.size() && reference[letters].isLetter() && letters < 4; ++letters) {
    const char16_t c = reference[letters].toUpper().unicode();
    if (c < u'A' || c > u'Z') return -1;
    // Letters are digits from 1 to 26 without a zero: B gives 2, C then 2 * 26 + 3 = 55, and the
    // final subtraction makes it 54. Stopping at four letters keeps the number small.
    column = column * 26 + (c - u'A' + 1);
  }
  return letters == 0 ? -1 : column - 1;
}

// Follows the package's links: the workbook gives sheet names with relationship ids, the
// relationships turn an id into a part's path, and the shared strings must be loaded before the
// sheet, whose cells refer to them by index.
std::vector<CellRow> XlsxRows(Archive& zip, const QString& sheet, char16_t separator) {
  const QString workbookPath = QStringLiteral("xl/workbook.xml");
  QStringList names, ids;
  {
    QXmlStreamReader xml(zip.Needed(workbookPath));
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement() || xml.name() != u"sheet") continue;
      names << xml.attributes().value(QLatin1StringView("name")).toString();
      QString id;
      // Matched by local name, so the namespace prefix does not matter. An id is added even when
      // empty, which keeps ids and names in step for the index from Chosen.
      for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == u"id") id = a.value().toString();
      ids << id;
    }
    Check(xml, workbookPath);
  }
  const int chosen = Chosen(names, sheet);
  QString sheetPath, stringsPath;
  const QString relsPath = QStringLiteral("xl/_rels/workbook.xml.rels");
  {
    QXmlStreamReader xml(zip.Needed(relsPath));
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement() || xml.name() != u"Relationship") continue;
      const QXmlStreamAttributes a = xml.attributes();
      const QString target = Resolved(QStringLiteral("xl"), a.value(QLatin1StringView("Target")).toString());
      if (a.value(QLatin1StringView("Id")) == ids[chosen]) sheetPath = target;
      // Only the end of the type is compared, as the format's transitional and strict forms use
      // different URIs before it.
      if (a.value(QLatin1StringView("Type")).endsWith(u"/sharedStrings")) stringsPath = target;
    }
    Check(xml, relsPath);
  }
  if (sheetPath.isEmpty()) Damaged(QStringLiteral("не найдена часть листа %1").arg(QString::fromStdU16String(Quoted(names[chosen].toStdU16String()))));
  QStringList shared;
  // A workbook without this part is accepted; a cell that then refers to a shared string is
  // refused below.
  if (!stringsPath.isEmpty()) {
    QXmlStreamReader xml(zip.Needed(stringsPath));
    while (!xml.atEnd()) {
      xml.readNext();
      // An empty string is added too, since a cell names its string by position.
      if (xml.isStartElement() && xml.name() == u"si") shared << RunsText(xml);
    }
    Check(xml, stringsPath);
  }
  Rows rows;
  QXmlStreamReader xml(zip.Needed(sheetPath));
  int row = 0;
  long column = -1;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement() && xml.name() == u"row") rows.EndRow(row);
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"row") {
      bool ok = false;
      const int number = xml.attributes().value(QLatin1StringView("r")).toInt(&ok);
      // The row's own number is taken only if it moves forward: after row 5, "9" gives 9, while a
      // missing number or "3" gives 6.
      row = ok && number > row ? number : row + 1;
      column = -1;
    } else if (xml.name() == u"c") {
      const QXmlStreamAttributes a = xml.attributes();
      const long named = ColumnOf(a.value(QLatin1StringView("r")));
      // The same rule for columns. It keeps them strictly rising, as Rows::Cell requires.
      column = named > column ? named : column + 1;
      const QStringView type = a.value(QLatin1StringView("t"));
      QString value;
      bool number = type.isEmpty() || type == u"n";
      if (type == u"inlineStr") {
        for (int depth = 1; depth > 0 && !xml.atEnd();) {
          xml.readNext();
          if (xml.isStartElement() && xml.name() == u"is") value = RunsText(xml);
          else if (xml.isStartElement()) ++depth;
          else if (xml.isEndElement()) --depth;
        }
      } else {
        // Only <v> is kept; a formula beside it is passed over, so the cell gives its stored
        // result.
        for (int depth = 1; depth > 0 && !xml.atEnd();) {
          xml.readNext();
          if (xml.isStartElement() && xml.name() == u"v") value = xml.readElementText();
          else if (xml.isStartElement()) ++depth;
          else if (xml.isEndElement()) --depth;
        }
        if (type == u"s" && !value.isEmpty()) {
          bool ok = false;
          const int index = value.toInt(&ok);
          if (!ok || index < 0 || index >= shared.size()) Damaged(QStringLiteral("нет общей строки %1").arg(value));
          value = shared[index];
        }
      }
      rows.Cell(std::size_t(column), number ? SheetNumberText(value.toStdString(), separator) : value.toStdU16String());
    }
  }
  Check(xml, sheetPath);
  return std::move(rows.rows);
}

// ---- OpenDocument

const QString kTableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
// Elements and attributes are compared by namespace URI, because a document may bind any prefix to
// it.
const QString kOfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kTextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

// How many times a row or cell stands, at least once.
int Repeated(const QXmlStreamReader& xml, const QString& attribute) {
  // A missing, malformed, zero or negative count gives 1.
  bool ok = false;
  const int times = xml.attributes().value(kTableNs, attribute).toInt(&ok);
  return ok && times > 0 ? times : 1;
}

// The text of a cell's paragraphs, a line each, with their spaces and tabs; notes left
// out.
QString ParagraphsText(QXmlStreamReader& xml) {
  QString text;
  bool paragraph = false;
  // Characters count only inside a paragraph or heading, so indentation between elements is
  // dropped, while text in nested spans is kept.
  for (int depth = 1; depth > 0 && !xml.atEnd();) {
    xml.readNext();
    if (xml.isCharacters() && paragraph) text += xml.text();
    if (xml.isEndElement()) {
      --depth;
      if (xml.namespaceUri() == kTextNs && (xml.name() == u"p" || xml.name() == u"h")) paragraph = false;
    }
    if (!xml.isStartElement()) continue;
    ++depth;
    if (xml.name() == u"annotation") {
      xml.skipCurrentElement();
      --depth;
    } else if (xml.namespaceUri() == kTextNs && (xml.name() == u"p" || xml.name() == u"h")) {
      // The break goes before a paragraph, and only after some text, so leading empty paragraphs
      // leave no blank lines.
      if (!text.isEmpty()) text += u'\n';
      paragraph = true;
    } else if (xml.namespaceUri() == kTextNs && xml.name() == u"s") {
      bool ok = false;
      const int spaces = xml.attributes().value(kTextNs, QStringLiteral("c")).toInt(&ok);
      text += QString(ok && spaces > 0 ? std::min(spaces, 1000) : 1, u' ');
    } else if (xml.namespaceUri() == kTextNs && xml.name() == u"tab") {
      text += u'\t';
    } else if (xml.namespaceUri() == kTextNs && xml.name() == u"line-break") {
      text += u'\n';
    }
  }
  return text;
}

// Goes through the content twice: once for the sheet names, then again up to the chosen table,
// whose rows are collected.
std::vector<CellRow> OdsRows(Archive& zip, const QString& sheet, char16_t separator) {
  const QString contentPath = QStringLiteral("content.xml");
  const QByteArray content = zip.Needed(contentPath);
  QStringList names;
  {
    QXmlStreamReader xml(content);
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isStartElement() && xml.namespaceUri() == kTableNs && xml.name() == u"table") {
        names << xml.attributes().value(kTableNs, QStringLiteral("name")).toString();
        // Skipping the body keeps nested tables out of the list; the second pass skips the same
        // way, so the indexes agree.
        xml.skipCurrentElement();
      }
    }
    Check(xml, contentPath);
  }
  const int chosen = Chosen(names, sheet);
  QXmlStreamReader xml(content);
  // Ends just inside the chosen table. For chosen 1, the first table raises the counter to 0 and
  // is skipped, the second raises it to 1 and stays open, which is why depth starts at 1 below.
  for (int table = -1; table < chosen && !xml.atEnd();) {
    xml.readNext();
    if (xml.isStartElement() && xml.namespaceUri() == kTableNs && xml.name() == u"table" && ++table < chosen)
      xml.skipCurrentElement();
  }
  Rows rows;
  long long row = 1;  // the next row's number
  for (int depth = 1; depth > 0 && !xml.atEnd();) {
    xml.readNext();
    if (xml.isEndElement()) --depth;
    if (!xml.isStartElement()) continue;
    ++depth;
    if (xml.namespaceUri() != kTableNs) {
      xml.skipCurrentElement();  // shapes, forms and the like
      --depth;
    } else if (xml.name() == u"table-row") {
      const int times = Repeated(xml, QStringLiteral("number-rows-repeated"));
      std::size_t column = 0;
      // Every child of the row takes up columns, whatever its name. The loop ends on the row's end
      // tag, hence the --depth after it.
      while (xml.readNextStartElement()) {
        const int cells = Repeated(xml, QStringLiteral("number-columns-repeated"));
        const QStringView type = xml.attributes().value(kOfficeNs, QStringLiteral("value-type"));
        const bool number = type == u"float" || type == u"percentage" || type == u"currency";
        // Attributes must be read before ParagraphsText moves the reader on. A number comes from
        // here and not from the displayed text: a percentage shown as 50% holds 0.5.
        const QString value = xml.attributes().value(kOfficeNs, QStringLiteral("value")).toString();
        const QString text = ParagraphsText(xml);
        rows.Cell(column, number ? SheetNumberText(value.toStdString(), separator) : text.toStdU16String(),
                  std::size_t(cells));
        column += std::size_t(cells);
      }
      rows.EndRow(row, times);
      // Advances past empty rows too, so later rows keep their sheet numbers; long long leaves
      // room for the sum of many large repeats.
      row += times;
      --depth;
    } else if (xml.name() == u"table-column" || xml.name() == u"table-columns" || xml.name() == u"table-header-columns") {
      xml.skipCurrentElement();
      --depth;
    }
  }
  Check(xml, contentPath);
  return std::move(rows.rows);
}

}  // namespace

// Tries .xlsx by its workbook part first, then .ods by its mimetype entry. Only Refused is caught
// here; other exceptions pass through to the caller.
SpreadsheetCells ReadSpreadsheetCells(const QByteArray& bytes, const QString& sheet, char16_t separator) {
  try {
    Archive zip(bytes);
    if (zip.Has(QStringLiteral("xl/workbook.xml"))) return {XlsxRows(zip, sheet, separator), {}};
    const std::optional<QByteArray> type = zip.Part(QStringLiteral("mimetype"));
    if (type && type->trimmed() == "application/vnd.oasis.opendocument.spreadsheet")
      return {OdsRows(zip, sheet, separator), {}};
    return {{}, std::u16string(kNotASheet) + u"; " + std::u16string(kSaveAsCsv)};
  } catch (const Refused& refused) {
    return {{}, refused.why};
  }
}

}  // namespace rgr
