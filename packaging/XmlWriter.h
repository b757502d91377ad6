// The one writer of the program's XML parts (OpenDocument, WordprocessingML,
// SpreadsheetML, MathML, Moodle's question bank): the part's bytes with their
// declaration, a root element declaring its namespaces by prefix, and elements written
// with their qualified names ("text:p") and attributes given as name and value in turn.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamWriter>
#include <utility>

namespace rgr {

// A namespace's prefix ("" for the default one) and URI.
using XmlNamespace = std::pair<QString, QString>;

// Office Open XML parts declare themselves standalone; others declare nothing of it.
enum class XmlDeclaration { Plain, Standalone };
// A part a person may read is indented, an element a line.
enum class XmlLayout { Compact, Indented };

namespace detail {
struct XmlBytes {
  QByteArray bytes;
};
}  // namespace detail

// The buffer comes first: the stream writer opens it as it is made.
class XmlWriter : private detail::XmlBytes, public QXmlStreamWriter {
 public:
  // Starts the part and its root element with the namespaces and `attributes`.
  XmlWriter(const QString& root, const QList<XmlNamespace>& namespaces, const QStringList& attributes = {},
            XmlDeclaration declaration = XmlDeclaration::Plain, XmlLayout layout = XmlLayout::Compact);

  // The element `name` with its attributes, left open.
  void Start(const QString& name, const QStringList& attributes = {});
  // The same, with nothing inside.
  void Empty(const QString& name, const QStringList& attributes = {});
  // A text, its carriage returns kept: a reader takes a bare one for a line end and
  // gives a line feed instead, so each is written as a character reference.
  void Text(const QString& text);
  // An element holding only `text`.
  void TextElement(const QString& name, const QString& text);

  // The part's bytes, every element still open closed.
  QByteArray Bytes();
};

}  // namespace rgr
