#include "PdfAuthor.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

namespace rgr {

namespace {

QPDFObjectHandle Unicode(const QString& text) { return QPDFObjectHandle::newUnicodeString(text.toStdString()); }

QString Xml(const QString& text) { return text.toHtmlEscaped(); }

// An XMP property of Dublin Core, as readers take it: a title and a description in the
// default language, creators in order.
QString Alternative(const char* name, const QString& value) {
  return QStringLiteral("<dc:%1><rdf:Alt><rdf:li xml:lang=\"x-default\">%2</rdf:li></rdf:Alt></dc:%1>")
      .arg(QLatin1String(name), Xml(value));
}

std::string Xmp(const PdfFacts& facts) {
  QString description = Alternative("title", facts.title) + Alternative("description", facts.subject);
  if (!facts.author.isEmpty())
    description += QStringLiteral("<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>").arg(Xml(facts.author));
  description += QStringLiteral("<dc:language><rdf:Bag><rdf:li>%1</rdf:li></rdf:Bag></dc:language>").arg(Xml(facts.language));
  return QStringLiteral(
             "<?xpacket begin=\"%2\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
             "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
             "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">%1</rdf:Description>"
             "</rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>")
      .arg(description, QString(QChar(0xFEFF)))
      .toStdString();
}

// The outline's items, one level, each to the top of its page.
QPDFObjectHandle Outline(QPDF& document, const QList<PdfFacts::Bookmark>& bookmarks) {
  QPDFObjectHandle outline = document.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Outlines >>"));
  const std::vector<QPDFObjectHandle> pages = document.getAllPages();
  std::vector<QPDFObjectHandle> items;
  for (const PdfFacts::Bookmark& b : bookmarks) {
    if (b.page < 1 || std::size_t(b.page) > pages.size()) continue;
    QPDFObjectHandle item = document.makeIndirectObject(QPDFObjectHandle::newDictionary());
    item.replaceKey("/Title", Unicode(b.title));
    item.replaceKey("/Parent", outline);
    item.replaceKey("/Dest", QPDFObjectHandle::newArray({pages[std::size_t(b.page - 1)], QPDFObjectHandle::newName("/Fit")}));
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
  outline.replaceKey("/Count", QPDFObjectHandle::newInteger(qlonglong(items.size())));
  return outline;
}

}  // namespace

QByteArray WithFacts(const QByteArray& pdf, const PdfFacts& facts) {
  try {
    QPDF document;
    document.processMemoryFile("report.pdf", pdf.constData(), std::size_t(pdf.size()));
    QPDFObjectHandle trailer = document.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
      info = document.makeIndirectObject(QPDFObjectHandle::newDictionary());
      trailer.replaceKey("/Info", info);
    }
    if (!facts.author.isEmpty()) info.replaceKey("/Author", Unicode(facts.author));
    info.replaceKey("/Subject", Unicode(facts.subject));
    QPDFObjectHandle catalog = document.getRoot();
    catalog.replaceKey("/Lang", Unicode(facts.language));
    QPDFObjectHandle metadata = document.newStream(Xmp(facts));
    metadata.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
    metadata.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
    catalog.replaceKey("/Metadata", metadata);
    catalog.replaceKey("/Outlines", Outline(document, facts.outline));
    catalog.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
    QPDFWriter writer(document);
    writer.setOutputMemory();
    writer.write();
    const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char*>(written->getBuffer()), qsizetype(written->getSize()));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace rgr
