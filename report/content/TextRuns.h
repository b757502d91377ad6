// A paragraph's text as runs of one look each, for the writers to set: mathematics in
// the prose as the formulas set it, letters italic, indices and powers raised or lowered
// from the line, rather than in a programmer's notation.
//
// The prose marks its mathematics between dollar signs (RecordTexts.h: the windows show
// the same texts with the signs dropped). Inside them a Latin letter or a name of
// letters is italic but a function's name (cos), `^` raises and `_` lowers what follows
// it (a name, a number, or a group in round brackets, its brackets dropped), and the
// superscript digits ² ³ ⁴ are raised digits; the rest stands as written.
#pragma once

#include <QList>
#include <QString>

namespace rgr {

struct TextRun {
  enum class Position { Line, Raised, Lowered };
  QString text;
  bool italic = false;
  Position position = Position::Line;
  bool operator==(const TextRun&) const = default;
};
using TextRuns = QList<TextRun>;

// `marked` as its runs, neighbours of one look joined.
TextRuns MarkedRuns(const QString& marked);
// `text` as it stands, a dollar sign among it too: a run's own texts are not marked.
TextRuns PlainRuns(const QString& text);
// The runs' text, as a reader's search finds it.
QString TextOf(const TextRuns& runs);

}  // namespace rgr
