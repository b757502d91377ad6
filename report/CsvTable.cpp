/*
 * Escapes and joins rows of texts into CSV records and encodes them as a file's bytes; sheet cells
 * are first reduced to their texts, their numbers dropped.
 */
#include "CsvTable.h"

namespace rgr {

namespace {

QString Field(const QString& text, QChar separator) {
  // A bare CR or LF also forces quotes, since a reader would take it for a record's end. The text
  // a"b becomes "a""b".
  if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
    return text;
  QString quoted = text;
  quoted.replace(u'"', QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

}  // namespace

QString CsvTable(const QList<QStringList>& rows, QChar separator) {
  QString csv;
  for (const QStringList& row : rows) {
    for (qsizetype i = 0; i < row.size(); ++i) {
      if (i > 0) csv += separator;
      csv += Field(row[i], separator);
    }
    csv += QStringLiteral("\r\n");
  }
  return csv;
}

QByteArray CsvFile(const QList<QStringList>& rows, QChar separator) {
  return "\xEF\xBB\xBF" + CsvTable(rows, separator).toUtf8();
}

QByteArray CsvFile(const QList<QList<SheetCell>>& rows, QChar separator) {
  QList<QStringList> texts;
  for (const QList<SheetCell>& row : rows) {
    QStringList& line = texts.emplace_back();
    for (const SheetCell& cell : row) line << cell.text;
  }
  return CsvFile(texts, separator);
}

// With a decimal comma, 3,5 stays one unquoted field.
QChar CsvFieldSeparator(QChar decimalSeparator) { return decimalSeparator == u',' ? u';' : u','; }

}  // namespace rgr
