// qpdf writes what Qt's PDF writer cannot (Packages.h's PdfFacts).
#include "packages/Packages.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

namespace rgr {

namespace {

// toStdString gives UTF-8, which newUnicodeString expects and turns into a PDF text string's own
// encoding.
QPDFObjectHandle Unicode(const QString& text) { return QPDFObjectHandle::newUnicodeString(text.toStdString()); }

// Escapes the angle brackets, the ampersand and the double quote, so that a title such as "a < b"
// cannot break the XMP around it.
QString Xml(const QString& text) { return text.toHtmlEscaped(); }

// An XMP property of Dublin Core, as readers take it: a title and a description in the
// default language, creators in order.
QString Alternative(const char* name, const QString& value) {
  // Both values go into one arg call, which fills the places in a single pass: a title that itself
  // holds "%1" stays as it is.
  return QStringLiteral("<dc:%1><rdf:Alt><rdf:li xml:lang=\"x-default\">%2</rdf:li></rdf:Alt></dc:%1>")
      .arg(QLatin1String(name), Xml(value));
}

// "D:20270102230046Z", as Qt's writer dates a file, in XMP's form: "2027-01-02T23:00:46Z".
QString XmpDate(const std::string& pdfDate) {
  const QString d = QString::fromStdString(pdfDate);
  // Sixteen characters reach through the seconds: 2 of prefix, 4 of year and 2 for each of the
  // five other fields. Anything shorter gives an empty string, and Xmp then leaves the date out.
  if (d.size() < 16 || !d.startsWith(QLatin1String("D:"))) return {};
  return QStringLiteral("%1-%2-%3T%4:%5:%6Z")
      .arg(d.mid(2, 4), d.mid(6, 2), d.mid(8, 2), d.mid(10, 2), d.mid(12, 2), d.mid(14, 2));
}

// The document information that PDF/A has the XMP repeat: the program and the writer
// that made the file and when.
struct Made {
  QString creator, producer, date;
};

// An entry that is absent or not a string gives empty text; getKey returns a null object for a
// missing key.
Made MadeOf(QPDFObjectHandle info) {
  const auto text = [&](const char* key) {
    QPDFObjectHandle value = info.getKey(key);
    return value.isString() ? QString::fromStdString(value.getUTF8Value()) : QString();
  };
  QPDFObjectHandle date = info.getKey("/CreationDate");
  return {text("/Creator"), text("/Producer"), date.isString() ? XmpDate(date.getStringValue()) : QString()};
}

// The XMP of a PDF/A-1b file: what the document information says, in the same words
// (a validator compares them), and the part and conformance the file claims.
std::string Xmp(const PdfFacts& facts, const Made& made) {
  // The title comes from the facts, while /Title in the document information is not set here: the
  // two agree only if the PDF was written with the same title.
  QString dc = Alternative("title", facts.title) + Alternative("description", facts.subject);
  // Skipped for an empty author, just as rgr_pdf_with_facts then sets no /Author.
  if (!facts.author.isEmpty())
    dc += QStringLiteral("<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>").arg(Xml(facts.author));
  dc += QStringLiteral("<dc:language><rdf:Bag><rdf:li>%1</rdf:li></rdf:Bag></dc:language>").arg(Xml(facts.language));
  QString xmp = QStringLiteral("<xmp:CreatorTool>%1</xmp:CreatorTool>").arg(Xml(made.creator));
  if (!made.date.isEmpty())
    xmp += QStringLiteral("<xmp:CreateDate>%1</xmp:CreateDate>").arg(made.date);
  const QString description = QStringLiteral("<rdf:Description rdf:about=\"\" %1>%2</rdf:Description>");
  // The U+FEFF in "begin" becomes the bytes EF BB BF in the UTF-8 made below, which tells an XMP
  // reader the packet's encoding.
  return (QStringLiteral("<?xpacket begin=\"%1\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>").arg(QChar(0xFEFF)) +
          QStringLiteral("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">") +
          description.arg(QStringLiteral("xmlns:dc=\"http://purl.org/dc/elements/1.1/\""), dc) +
          description.arg(QStringLiteral("xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\""), xmp) +
          description.arg(QStringLiteral("xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\""),
                          QStringLiteral("<pdf:Producer>%1</pdf:Producer>").arg(Xml(made.producer))) +
          description.arg(QStringLiteral("xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\""),
                          QStringLiteral("<pdfaid:part>1</pdfaid:part><pdfaid:conformance>B</pdfaid:conformance>")) +
          QStringLiteral("</rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>"))
      .toStdString();
}

// The outline's items, one level, each to the top of its page.
QPDFObjectHandle Outline(QPDF& document, const QList<PdfFacts::Bookmark>& bookmarks) {
  QPDFObjectHandle outline = document.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Outlines >>"));
  const std::vector<QPDFObjectHandle> pages = document.getAllPages();
  std::vector<QPDFObjectHandle> items;
  for (const PdfFacts::Bookmark& b : bookmarks) {
    // Drops a heading whose page does not exist, which keeps the index below in range: of a file
    // with 3 pages, 1 to 3 pass, 0 and 4 do not.
    if (b.page < 1 || std::size_t(b.page) > pages.size()) continue;
    // Items have to be indirect objects: /Parent, /Prev and /Next lead round in circles, which
    // only references can express.
    QPDFObjectHandle item = document.makeIndirectObject(QPDFObjectHandle::newDictionary());
    item.replaceKey("/Title", Unicode(b.title));
    item.replaceKey("/Parent", outline);
    item.replaceKey("/Dest", QPDFObjectHandle::newArray({pages[std::size_t(b.page - 1)], QPDFObjectHandle::newName("/Fit")}));
    // The new item is not in the list yet, so back() is the one before it. For headings A, B, C, B
    // gets /Prev A and A gets /Next B, then C and B likewise. A handle refers to the document's
    // object, so a change through the list reaches the file.
    if (!items.empty()) {
      item.replaceKey("/Prev", items.back());
      items.back().replaceKey("/Next", item);
    }
    items.push_back(item);
  }
  if (!items.empty()) {
    outline.replaceKey("/First", items.front());
    outline.replaceKey("/Last", items.back());
  }
  // With a single level, the entries on show are all the items; dropped headings are not counted.
  outline.replaceKey("/Count", QPDFObjectHandle::newInteger(qlonglong(items.size())));
  return outline;
}

}  // namespace

}  // namespace rgr

bool rgr_pdf_with_facts(const QByteArray& pdf, const rgr::PdfFacts& facts, QByteArray& out) {
  using namespace rgr;
  // What qpdf throws on a file it cannot read ends here as false rather than crossing into the
  // program. The result is assigned last, so until then the caller's array keeps what it held.
  try {
    QPDF document;
    // qpdf reads the caller's bytes in place, so they must outlive the document; the name serves
    // only its messages.
    document.processMemoryFile("report.pdf", pdf.constData(), std::size_t(pdf.size()));
    QPDFObjectHandle trailer = document.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    // A file without an information dictionary gets one in its trailer, so that the keys below
    // have a place.
    if (!info.isDictionary()) {
      info = document.makeIndirectObject(QPDFObjectHandle::newDictionary());
      trailer.replaceKey("/Info", info);
    }
    if (!facts.author.isEmpty()) info.replaceKey("/Author", Unicode(facts.author));
    info.replaceKey("/Subject", Unicode(facts.subject));
    QPDFObjectHandle catalog = document.getRoot();
    catalog.replaceKey("/Lang", Unicode(facts.language));
    QPDFObjectHandle metadata = document.newStream(Xmp(facts, MadeOf(info)));
    metadata.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
    metadata.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
    // Takes the place of any metadata the catalog already had, so the file is left with one
    // description of itself.
    catalog.replaceKey("/Metadata", metadata);
    catalog.replaceKey("/Outlines", Outline(document, facts.outline));
    catalog.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
    QPDFWriter writer(document);
    writer.setOutputMemory();
    writer.write();
    const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
    out = QByteArray(reinterpret_cast<const char*>(written->getBuffer()), qsizetype(written->getSize()));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
