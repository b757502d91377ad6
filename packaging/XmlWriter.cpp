#include "XmlWriter.h"

namespace rgr {

void StartOdfRoot(QXmlStreamWriter& w, const QString& root) {
  static const std::pair<const char*, const char*> kNamespaces[] = {
      {"office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
      {"style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
      {"text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
      {"table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
      {"draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"},
      {"fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
      {"svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
      {"xlink", "http://www.w3.org/1999/xlink"},
      {"dc", "http://purl.org/dc/elements/1.1/"},
      {"meta", "urn:oasis:names:tc:opendocument:xmlns:meta:1.0"}};
  w.writeStartDocument();
  w.writeStartElement(root);
  for (const auto& [prefix, uri] : kNamespaces)
    w.writeAttribute(QStringLiteral("xmlns:") + QLatin1String(prefix), QLatin1String(uri));
  w.writeAttribute(QStringLiteral("office:version"), QStringLiteral("1.3"));
}

QString Points(double points) { return QString::number(points, 'f', 2) + QStringLiteral("pt"); }

void Start(QXmlStreamWriter& w, const QString& name, const QStringList& attributes) {
  w.writeStartElement(name);
  for (qsizetype i = 0; i + 1 < attributes.size(); i += 2) w.writeAttribute(attributes[i], attributes[i + 1]);
}

void Empty(QXmlStreamWriter& w, const QString& name, const QStringList& attributes) {
  Start(w, name, attributes);
  w.writeEndElement();
}

}  // namespace rgr
