#include "CsvTable.h"

#include <functional>

#include "texts/NumberTexts.h"

namespace rgr {

namespace {

QString Field(const QString& text, QChar separator) {
  if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
    return text;
  QString quoted = text;
  quoted.replace(u'"', QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

// A number as the window reads it, with either decimal mark: "-3,5", "-1,5E-5". Such a
// text is no formula however a spreadsheet reads it.
bool IsNumberText(const QString& text) {
  for (const char16_t mark : {u',', u'.'}) {
    try {
      ParseReal(text.toStdU16String(), mark);
      return true;
    } catch (const FloatingPointOverflow&) {
      return true;  // a number still, only too large for a double
    } catch (const ConversionError&) {
    }
  }
  return false;
}

// A spreadsheet opening the file takes a field that begins so for a formula, which may
// call out of the sheet ("=HYPERLINK(…)", "-2+3+cmd|…"): an apostrophe before it keeps
// it a text there.
QString Inert(const QString& text) {
  if (text.isEmpty() || !QStringView(u"=+-@\t\r").contains(text.front()) || IsNumberText(text)) return text;
  return u'\'' + text;
}

template <typename Cell>
QString Records(const QList<QList<Cell>>& rows, QChar separator, const std::function<QString(const Cell&)>& text) {
  QString csv;
  for (const QList<Cell>& row : rows) {
    for (qsizetype i = 0; i < row.size(); ++i) {
      if (i > 0) csv += separator;
      csv += Field(text(row[i]), separator);
    }
    csv += QStringLiteral("\r\n");
  }
  return csv;
}

QByteArray WithByteOrderMark(const QString& csv) { return "\xEF\xBB\xBF" + csv.toUtf8(); }

}  // namespace

QString CsvTable(const QList<QStringList>& rows, QChar separator) {
  return Records<QString>(rows, separator, Inert);
}

QByteArray CsvFile(const QList<QStringList>& rows, QChar separator) {
  return WithByteOrderMark(CsvTable(rows, separator));
}

QByteArray CsvFile(const QList<QList<SheetCell>>& rows, QChar separator) {
  return WithByteOrderMark(Records<SheetCell>(
      rows, separator, [](const SheetCell& cell) { return cell.number ? cell.text : Inert(cell.text); }));
}

QChar CsvFieldSeparator(QChar decimalSeparator) { return decimalSeparator == u',' ? u';' : u','; }

}  // namespace rgr
