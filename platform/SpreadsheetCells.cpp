/*
 * Chooses a reader by the content: bytes that are no ZIP archive go to OdsSheets as a flat
 * document, an archive with xl/workbook.xml to XlsxSheets, one with the OpenDocument mimetype to
 * OdsSheets over its content.xml. The constructor gets the sheets' names, and Rows later asks the
 * same reader for cells. A Refused thrown in either becomes `refusal_`, after which Rows returns
 * nothing.
 */
#include "platform/SpreadsheetCells.h"

#include <QXmlStreamReader>

#include "classwork/variants/TextDecoding.h"
#include "platform/OdsSheets.h"
#include "platform/WorkbookXml.h"
#include "platform/XlsxSheets.h"

namespace rgr {

namespace {

const QByteArray kSpreadsheetType = "application/vnd.oasis.opendocument.spreadsheet";

}  // namespace

// The first start tag decides. If none is complete within the first 65,536 bytes, or the XML
// breaks before it, the answer is false.
bool IsFlatSpreadsheet(std::string_view bytes) {
  // The root's start tag stands within the first bytes; no entity a declaration there
  // might declare is expanded.
  QXmlStreamReader xml(QByteArray::fromRawData(bytes.data(), qsizetype(std::min<std::size_t>(bytes.size(), 1 << 16))));
  xml.setEntityExpansionLimit(0);
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement)
      return xml.namespaceUri() == u"urn:oasis:names:tc:opendocument:xmlns:office:1.0" && xml.name() == u"document" &&
             xml.attributes().value(xml.namespaceUri().toString(), QStringLiteral("mimetype")) == QLatin1StringView(kSpreadsheetType);
  return false;
}

Workbook::Workbook(const QByteArray& bytes) : bytes_(bytes) {
  using namespace workbook;
  try {
    if (!IsZipArchive(std::string_view(bytes_.constData(), std::size_t(bytes_.size())))) {
      // OdsSheets calls this again when asked for a table it has already passed, so `bytes_` and
      // `read_` must outlive the reader.
      reader_ = std::make_unique<OdsSheets>([this] { return std::make_unique<XmlPart>(bytes_, read_); });
    } else {
      archive_ = std::make_unique<Archive>(bytes_, read_);
      if (archive_->Has(QStringLiteral("xl/workbook.xml")))
        reader_ = std::make_unique<XlsxSheets>(*archive_);
      else if (archive_->Head(QStringLiteral("mimetype"), 100).trimmed() == kSpreadsheetType)
        reader_ = std::make_unique<OdsSheets>([this] { return archive_->Open(QStringLiteral("content.xml")); });
      else
        refusal_ = std::u16string(kNotASheet) + u"; " + std::u16string(kSaveAsCsv);
    }
    if (reader_ && reader_->names().empty()) refusal_ = u"в книге нет ни одного листа";
  } catch (const Refused& refused) {
    refusal_ = refused.why;
  }
}

// Defined here, where Archive and SheetsReader are complete types, as their unique_ptr members
// need. The reader, declared last, is destroyed before the archive it reads from.
Workbook::~Workbook() = default;

const std::vector<std::u16string>& Workbook::sheets() const {
  // Static, so the returned reference stays valid when no reader was made.
  static const std::vector<std::u16string> none;
  return reader_ ? reader_->names() : none;
}

std::vector<CellRow> Workbook::Rows(std::size_t index, char16_t separator) {
  if (!refusal_.empty() || !reader_ || index >= reader_->names().size()) return {};
  try {
    return reader_->Rows(index, separator);
  } catch (const workbook::Refused& refused) {
    refusal_ = refused.why;
    return {};
  }
}

}  // namespace rgr
