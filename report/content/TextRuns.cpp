/*
 * Splits marked prose at its dollar signs and turns each stretch into runs. MarkedRuns walks the
 * string and hands stretches outside the signs to Append whole, those inside to Mathematics, which
 * reads them token by token and calls itself for raised and lowered parts. Both routes end in
 * Append, so runs are joined across stretches as well as within one.
 */
#include "TextRuns.h"

#include <algorithm>

namespace rgr {

namespace {

using Position = TextRun::Position;

bool IsLatin(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Upright in a formula, as MathTree's names are.
bool IsFunctionName(const QString& name) {
  static const QStringList names{QStringLiteral("cos"), QStringLiteral("sin"), QStringLiteral("exp"),
                                 QStringLiteral("ln")};
  return names.contains(name);
}

// Mathematics passes signs and spaces one character at a time, so " + " arrives as three calls and
// leaves as one upright run.
void Append(TextRuns& runs, const QString& text, bool italic, Position position) {
  if (text.isEmpty()) return;
  if (!runs.isEmpty() && runs.back().italic == italic && runs.back().position == position)
    runs.back().text += text;
  else
    runs.append({text, italic, position});
}

// The end of the letters or digits from `at`, or one character past it.
qsizetype TokenEnd(const QString& s, qsizetype at, qsizetype end) {
  const auto same = [&](QChar c) { return IsLatin(s[at]) ? IsLatin(c) : s[at].isDigit() && c.isDigit(); };
  qsizetype i = at + 1;
  while (i < end && same(s[i])) ++i;
  return i;
}

// For "x_12^2" this gives an italic x on the line, "12" lowered and "2" raised. A `^` or `_` that
// ends the range has nothing to move and stands as written.
void Mathematics(TextRuns& runs, const QString& s, qsizetype from, qsizetype end, Position position) {
  for (qsizetype i = from; i < end;) {
    const QChar c = s[i];
    if ((c == u'^' || c == u'_') && i + 1 < end) {
      const Position script = c == u'^' ? Position::Raised : Position::Lowered;
      if (s[i + 1] == u'(') {
        const qsizetype close = s.indexOf(u')', i + 2);
        const qsizetype last = close < 0 || close >= end ? end : close;
        Mathematics(runs, s, i + 2, last, script);
        // An unclosed group runs to `end`, and the bound keeps `i` from passing it.
        i = std::min(last + 1, end);
      } else {
        const qsizetype after = TokenEnd(s, i + 1, end);
        Mathematics(runs, s, i + 1, after, script);
        i = after;
      }
    } else if (const qsizetype digit = QStringView(u"²³⁴").indexOf(c); digit >= 0) {
      Append(runs, QString::number(digit + 2), false, Position::Raised);
      ++i;
    } else if (IsLatin(c)) {
      const qsizetype after = TokenEnd(s, i, end);
      const QString name = s.mid(i, after - i);
      Append(runs, name, !IsFunctionName(name), position);
      i = after;
    } else {
      Append(runs, QString(c), false, position);
      ++i;
    }
  }
}

}  // namespace

TextRuns MarkedRuns(const QString& marked) {
  TextRuns runs;
  bool inside = false;
  qsizetype from = 0;
  // Running one step past the last character flushes the final stretch.
  for (qsizetype i = 0; i <= marked.size(); ++i) {
    if (i < marked.size() && marked[i] != u'$') continue;
    if (inside) Mathematics(runs, marked, from, i, Position::Line);
    else Append(runs, marked.mid(from, i - from), false, Position::Line);
    inside = !inside;
    from = i + 1;
  }
  return runs;
}

TextRuns PlainRuns(const QString& text) { return text.isEmpty() ? TextRuns{} : TextRuns{{text}}; }

QString TextOf(const TextRuns& runs) {
  QString text;
  for (const TextRun& run : runs) text += run.text;
  return text;
}

}  // namespace rgr
