// The XML of a workbook's parts, read as a file from anyone must be: its bytes as they
// are unpacked, never all at once, and refused as soon as they go where no spreadsheet
// goes (a DTD, so that no entity is ever declared nor expanded; elements nested past
// reason; a part, a run of text or the whole reading past a bound). The sheets' readers
// (XlsxSheets.h, OdsSheets.h) take each part token by token from here.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <memory>
#include <string>
#include <string_view>

struct RgrZip;

namespace rgr::workbook {

// A refusal on its way out of a workbook's reading.
struct Refused {
  std::u16string why;
};

[[noreturn]] void Damaged(const QString& what);

// The bytes a reading may hold as text, 256 MiB, spent as it goes: the reading is
// refused before it would hold more.
class TextBudget {
 public:
  // `place` begins the refusal: "в листе", "в книге".
  explicit TextBudget(std::u16string_view place) : place_(place) {}
  // Throws unless `bytes` more, `times` over, fit.
  void Spend(std::size_t bytes, std::size_t times = 1);
  // Throws unless `bytes` more would fit, spending none: a text while it is read.
  void Afford(std::size_t bytes) const;

 private:
  [[noreturn]] void Over() const;

  std::u16string_view place_;
  std::size_t spent_ = 0;
};

inline std::size_t TextBytes(std::size_t units) { return units * sizeof(char16_t); }

// One part's XML. Every movement of the reader goes through it.
class XmlPart {
 public:
  // A part of a ZIP archive, open (Archive). `read` counts the bytes of all the
  // workbook's parts.
  XmlPart(std::unique_ptr<QIODevice> part, const QString& path, qint64& read);
  // A flat file, one part.
  XmlPart(const QByteArray& flat, qint64& read);
  ~XmlPart();

  // The next token; false after the document's end. Throws on damage or where the
  // XML goes past what a spreadsheet writes.
  bool Next();
  // The next token inside the element that was entered at `depth`.
  bool NextWithin(int depth) { return Next() && depth_ >= depth; }
  int Depth() const { return depth_; }
  // The rest of the element the reader stands on.
  void Skip();
  // The characters inside that element, its children's too, appended to `text`:
  // refused as soon as they would not fit `budget`.
  void AddText(QString& text, const TextBudget& budget);

  const QXmlStreamReader& xml() const { return xml_; }

 private:
  class Guard;
  void Ended();
  [[noreturn]] void Failed() const;
  QString Where() const;  // "в части «…»", or "в файле" for a flat one
  QString What() const;   // "часть «…»", or "файл"

  std::unique_ptr<QIODevice> zipped_;   // the source: a ZIP archive's part,
  std::unique_ptr<QBuffer> flat_;       // or a flat file
  QString path_;                        // the part's; empty for a flat file
  std::unique_ptr<Guard> guard_;
  QXmlStreamReader xml_;
  int depth_ = 0;
  bool ended_ = false;
};

// A ZIP archive's parts, one open at a time, unpacked by QuaZip in the program's module
// (packages/Packages.h): refused with the reason where the module is missing.
class Archive {
 public:
  // Damaged unless `bytes` open as an archive; `read` as XmlPart's.
  Archive(const QByteArray& bytes, qint64& read);
  ~Archive();

  bool Has(const QString& path);
  // Damaged where there is no such part.
  std::unique_ptr<XmlPart> Open(const QString& path);
  // Up to `most` first bytes of the part, none where there is no such part.
  QByteArray Head(const QString& path, qint64 most);

 private:
  // The part Has() found, open; null if it does not open.
  std::unique_ptr<QIODevice> Part();

  std::unique_ptr<RgrZip, void (*)(RgrZip*)> zip_;
  qint64& read_;
};

}  // namespace rgr::workbook
