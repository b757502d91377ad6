// What a reader's tool prints about a saved file: pdftotext, pdffonts, pdfimages, python.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

inline QString Output(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return "(" + program + " failed: " + p.readAllStandardError() + ")";
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF as pdftotext lays it out, a table's row on a line.
inline QString PdfText(const QString& pdf) { return Output("pdftotext", {"-layout", pdf, "-"}); }

// Whether `token` stands in `text` on its own, between blanks or line ends: a cell of a
// table, not a part of a longer number.
inline bool HasToken(const QString& text, const QString& token) {
  return text.contains(QRegularExpression("(^|\\s)" + QRegularExpression::escape(token) + "($|\\s)",
                                          QRegularExpression::MultilineOption));
}
