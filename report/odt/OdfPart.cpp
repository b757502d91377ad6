/*
 * Starts an OpenDocument part for its caller to fill and formats the lengths written in it.
 */
#include "OdfPart.h"

namespace rgr {

XmlWriter OdfPart(const QString& root) {
  // Built at the first call and shared by later ones. Elements are written with these prefixes as
  // plain text, so a prefix not declared here must not be used in a part.
  static const QList<XmlNamespace> kNamespaces{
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
  return XmlWriter(root, kNamespaces, {"office:version", "1.3"});
}

// The number is formatted without regard to the locale, always with a point: 12.5 gives "12.50pt".
QString Points(double points) { return QString::number(points, 'f', 2) + QStringLiteral("pt"); }

}  // namespace rgr
