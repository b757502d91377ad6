// The XML files of an OpenDocument text. Names are written qualified ("text:p"); the
// root element declares every prefix they use.
#pragma once

#include <QString>
#include <QXmlStreamWriter>

namespace rgr {

// Starts the document and its root element (e.g. "office:document-content").
void StartOdfRoot(QXmlStreamWriter& w, const QString& root);

// A length in points as ODF writes it: "12.5pt".
QString Points(double points);

// The element `name` with its attributes, name and value in turn, and nothing inside.
void Empty(QXmlStreamWriter& w, const QString& name, const QStringList& attributes);
// The same, left open.
void Start(QXmlStreamWriter& w, const QString& name, const QStringList& attributes);

}  // namespace rgr
