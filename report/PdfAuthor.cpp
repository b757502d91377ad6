/*
 * Reads a finished PDF from memory with qpdf, sets the author in its information dictionary and
 * writes the document out again.
 */
#include "PdfAuthor.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

namespace rgr {

QByteArray WithAuthor(const QByteArray& pdf, const QString& author) {
  if (author.isEmpty()) return pdf;
  try {
    QPDF document;
    document.processMemoryFile("report.pdf", pdf.constData(), std::size_t(pdf.size()));
    QPDFObjectHandle trailer = document.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    // The trailer may have no such dictionary, so a new one is attached before the author is set.
    if (!info.isDictionary()) {
      info = document.makeIndirectObject(QPDFObjectHandle::newDictionary());
      trailer.replaceKey("/Info", info);
    }
    info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(author.toStdString()));
    QPDFWriter writer(document);
    writer.setOutputMemory();
    writer.write();
    const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
    // Copies the bytes, since qpdf's buffer is released on return.
    return QByteArray(reinterpret_cast<const char*>(written->getBuffer()), qsizetype(written->getSize()));
  } catch (const std::exception&) {
    // A qpdf error ends here, and the caller sees it as an empty result.
    return {};
  }
}

}  // namespace rgr
