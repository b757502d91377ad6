// A table as CSV text (RFC 4180): fields split by `separator`, a field quoted when it
// holds the separator, a quote or a line break (its quotes doubled), each record ended
// by CR LF. A text that a spreadsheet would take for a formula, one beginning with "=",
// "+", "-", "@", a tab or a carriage return, is written after an apostrophe; a number
// text ("-3,5", "-1,5E-5": what the window reads as a number) is written as it is.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "XlsxTable.h"

namespace rgr {

QString CsvTable(const QList<QStringList>& rows, QChar separator);

// The table as a .csv file's bytes: UTF-8 after a byte order mark, without which a
// spreadsheet opened with its defaults reads the file in its own code page.
QByteArray CsvFile(const QList<QStringList>& rows, QChar separator);
// A sheet's cells as such a file, each cell as its text; a number cell's as it is.
QByteArray CsvFile(const QList<QList<SheetCell>>& rows, QChar separator);

// The field separator spreadsheets expect beside a decimal separator: ";" where the
// decimal separator is ",", "," otherwise.
QChar CsvFieldSeparator(QChar decimalSeparator);

}  // namespace rgr
