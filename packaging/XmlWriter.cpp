/*
 * Builds one XML part in memory. The constructor writes the declaration and opens the root, the
 * other methods append through QXmlStreamWriter, which escapes text and attribute values, and
 * Bytes closes whatever is open, so it is called last.
 */
#include "XmlWriter.h"

namespace rgr {

XmlWriter::XmlWriter(const QString& root, const QList<XmlNamespace>& namespaces, const QStringList& attributes,
                     XmlDeclaration declaration, XmlLayout layout)
    : QXmlStreamWriter(&bytes) {
  setAutoFormatting(layout == XmlLayout::Indented);
  if (declaration == XmlDeclaration::Standalone) writeStartDocument(QStringLiteral("1.0"), true);
  else writeStartDocument();
  writeStartElement(root);
  for (const auto& [prefix, uri] : namespaces)
    writeAttribute(prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix, uri);
  // Names and values alternate; a last name without a value is dropped.
  for (qsizetype i = 0; i + 1 < attributes.size(); i += 2) writeAttribute(attributes[i], attributes[i + 1]);
}

void XmlWriter::Start(const QString& name, const QStringList& attributes) {
  writeStartElement(name);
  for (qsizetype i = 0; i + 1 < attributes.size(); i += 2) writeAttribute(attributes[i], attributes[i + 1]);
}

void XmlWriter::Empty(const QString& name, const QStringList& attributes) {
  Start(name, attributes);
  writeEndElement();
}

void XmlWriter::Text(const QString& text) {
  // A text of "a", a carriage return and "b" splits into two pieces, and the reference goes before
  // each piece but the first.
  const QStringList pieces = text.split(u'\r');
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    if (i > 0) writeEntityReference(QStringLiteral("#13"));
    writeCharacters(pieces[i]);
  }
}

void XmlWriter::TextElement(const QString& name, const QString& text) {
  writeStartElement(name);
  Text(text);
  writeEndElement();
}

QByteArray XmlWriter::Bytes() {
  writeEndDocument();
  return bytes;
}

}  // namespace rgr
