// What a PDF says of itself beyond Qt's writer: the author in its document information,
// the subject there and in XMP metadata with the title, the language of its text, and an
// outline of its headings, which Qt's PDF writer has no way to set. Qt writes the file as
// PDF/A-1b (fonts embedded, an sRGB output intent, no transparency); the XMP written here
// in place of Qt's keeps that claim and repeats the document information, as PDF/A asks.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace rgr {

struct PdfFacts {
  QString title, author, subject;
  QString language;  // BCP 47: "ru-RU"
  // Each heading with the page it stands on, counted from 1.
  struct Bookmark {
    QString title;
    int page;
  };
  QList<Bookmark> outline;
};

// `pdf` with `facts` set (the author left out where empty); empty if it cannot be read.
QByteArray WithFacts(const QByteArray& pdf, const PdfFacts& facts);

}  // namespace rgr
