// The functions of rgr-packages, the program's module that holds qpdf and QuaZip with
// the libraries they bring (GnuTLS, Qt's compatibility module and more): only a report,
// a workbook or a hand-out needs them, so the program loads the module when one is
// first written or read (PackagesModule.h), not before its window maps. The module is
// built with the program, against the same Qt: Qt's types cross as they are.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

#ifdef RGR_BUILDING_PACKAGES
#define RGR_PACKAGES_API Q_DECL_EXPORT
#else
#define RGR_PACKAGES_API
#endif

namespace rgr {

// What a PDF says of itself beyond Qt's writer: the author in its document information,
// the subject there and in XMP metadata with the title, the language of its text, and an
// outline of its headings, which Qt's PDF writer has no way to set. Qt writes the file as
// PDF/A-1b (fonts embedded, an sRGB output intent, no transparency); the XMP written
// with it keeps that claim and repeats the document information, as PDF/A asks.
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

// One file of a zip package, as OpenDocument and Office Open XML packages are.
struct ZipEntry {
  QString path;
  QByteArray data;
  // Uncompressed, as a package's "mimetype" must be, and as a picture already deflated
  // is best kept: deflating it again costs time and saves hardly anything.
  bool stored = false;
};

}  // namespace rgr

// A ZIP archive being read, its parts one at a time.
struct RgrZip;

extern "C" {

// `pdf` with `facts` set into `out` (the author left out where empty); false if it
// cannot be read.
RGR_PACKAGES_API bool rgr_pdf_with_facts(const QByteArray& pdf, const rgr::PdfFacts& facts, QByteArray& out);

// The entries packed as one zip in the order given, each deflated unless stored,
// readable by everyone once unpacked; false if it could not be written.
RGR_PACKAGES_API bool rgr_zip_files(const QList<rgr::ZipEntry>& entries, QByteArray& out);

// The archive of `bytes`; null if they do not open as one.
RGR_PACKAGES_API RgrZip* rgr_unzip_open(const QByteArray& bytes);
RGR_PACKAGES_API void rgr_unzip_close(RgrZip* zip);
// Makes `path` the current part; false where there is no such part.
RGR_PACKAGES_API bool rgr_unzip_select(RgrZip* zip, const QString& path);
// The current part, open for reading as it unpacks, the caller's to delete; null if it
// does not open. Its checksum is checked when it is closed after its last byte.
RGR_PACKAGES_API QIODevice* rgr_unzip_part(RgrZip* zip);
// False once the part has failed to unpack or its checksum has not matched.
RGR_PACKAGES_API bool rgr_unzip_intact(QIODevice* part);

}  // extern "C"
