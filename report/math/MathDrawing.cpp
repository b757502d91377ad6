#include "MathDrawing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>

#include "report/style/ReportStyle.h"

namespace rgr {

namespace {

using K = Math::Kind;

// A typeset piece of a formula.
struct Box {
  QPainterPath path;  // in points, its baseline at y = 0, y growing down
  double width = 0, ascent = 0, descent = 0;
};

// Glyphs are taken at this many pixels an em, where hinting and rounding are nothing,
// and scaled down.
constexpr double kEm = 1000;
// Lengths below are in ems of the size they are set at. The axis is where a fraction's
// rule and a minus sign stand.
constexpr double kAxis = 0.25, kScript = 0.7, kRule = 0.05, kStroke = 0.045;

QFont Face(const QString& family, bool italic) {
  QFont f(family);
  f.setPixelSize(int(kEm));
  f.setItalic(italic);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// `b` set with its baseline at (x, y) of `into`.
void Place(Box& into, const Box& b, double x, double y) {
  into.path.addPath(b.path.translated(x, y));
  into.ascent = std::max(into.ascent, b.ascent - y);
  into.descent = std::max(into.descent, b.descent + y);
}

void Bounds(Box& b) {
  const QRectF r = b.path.boundingRect();
  b.ascent = std::max(0.0, -r.top());
  b.descent = std::max(0.0, r.bottom());
}

Box Glyphs(const QString& text, const QFont& face, double s) {
  QPainterPath outline;
  outline.addText(0, 0, face, text);
  const double k = s / kEm;
  Box b;
  b.path = QTransform::fromScale(k, k).map(outline);
  b.width = QFontMetricsF(face).horizontalAdvance(text) * k;
  Bounds(b);
  return b;
}

// The pieces of tall signs, which the report's face does not have.
QFont PieceFace() { return Face(QStringLiteral("DejaVu Serif"), false); }

QPainterPath PieceOutline(const QString& glyph, double s) { return Glyphs(glyph, PieceFace(), s).path; }

// A piece at size `s` across, stretched or pressed to `height`, its top at y = 0: its
// origin is kept, where a sign's pieces join.
QPainterPath Piece(const QString& glyph, double s, double height) {
  const QPainterPath p = PieceOutline(glyph, s);
  const QRectF r = p.boundingRect();
  return QTransform::fromScale(1, height / r.height()).map(p.translated(0, -r.top()));
}

class Typesetter {
 public:
  Box Lay(const Math& m, double s) const {
    switch (m.kind) {
      case K::Row: return Row(m.parts, s);
      case K::Letter: return Glyphs(m.text, italic_, s);
      case K::Name:
      case K::Number:
      case K::Operator:
      case K::Words: return Glyphs(m.text, upright_, s);
      case K::Space: return Box{{}, 0.17 * s};
      case K::Power: return Power(m, s);
      case K::Fraction: return Fraction(m, s);
      case K::Root: return Root(m, s);
      case K::Integral: return Integral(m, s);
      case K::Brackets: return Row({{K::Words, "("}, m.parts[0], {K::Words, ")"}}, s);
      case K::Cases: return Cases(m, s);
    }
    return {};
  }

 private:
  // Relations and signs stand apart from their neighbours; a comma only from what follows.
  Box Row(const std::vector<Math>& parts, double s) const {
    Box r;
    double x = 0;
    for (const Math& p : parts) {
      const Box b = Lay(p, s);
      double before = 0, after = 0;
      if (p.kind == K::Operator) {
        after = 0.2 * s;
        before = p.text == "," ? 0 : after;
      }
      Place(r, b, x + before, 0);
      x += before + b.width + after;
    }
    r.width = x;
    return r;
  }

  Box Power(const Math& m, double s) const {
    const Box base = Lay(m.parts[0], s), exponent = Lay(m.parts[1], kScript * s);
    Box r;
    Place(r, base, 0, 0);
    // Clear of an italic letter's slant.
    const double x = base.width + (m.parts[0].kind == K::Letter ? 0.06 : 0.03) * s;
    Place(r, exponent, x, -std::max(0.42 * s, base.ascent - 0.25 * s));
    r.width = x + exponent.width;
    return r;
  }

  Box Fraction(const Math& m, double s) const {
    const Box top = Lay(m.parts[0], s), bottom = Lay(m.parts[1], s);
    const double side = 0.1 * s, gap = 0.15 * s, rule = kRule * s, axis = kAxis * s;
    const double w = std::max(top.width, bottom.width) + 2 * side;
    Box r;
    Place(r, top, side + (w - 2 * side - top.width) / 2, -(axis + rule / 2 + gap + top.descent));
    Place(r, bottom, side + (w - 2 * side - bottom.width) / 2, -(axis - rule / 2 - gap - bottom.ascent));
    r.path.addRect(QRectF(side / 2, -axis - rule / 2, w - side, rule));
    r.width = w;
    return r;
  }

  // The radical's hook, its heavy down stroke, its light up stroke and the bar over the
  // radicand.
  Box Root(const Math& m, double s) const {
    const Box body = Lay(m.parts[0], s);
    const double top = -(body.ascent + 0.15 * s), bottom = body.descent + 0.08 * s;
    const double hook = bottom - 0.45 * (bottom - top), sign = 0.6 * s;
    QPainterPathStroker light, heavy;
    light.setWidth(kStroke * s);
    heavy.setWidth(2 * kStroke * s);
    light.setJoinStyle(Qt::MiterJoin);
    QPainterPath lines(QPointF(0.02 * s, hook + 0.08 * s));
    lines.lineTo(0.14 * s, hook);
    QPainterPath down(QPointF(0.14 * s, hook));
    down.lineTo(0.3 * s, bottom);
    QPainterPath up(QPointF(0.3 * s, bottom));
    up.lineTo(0.56 * s, top);
    up.lineTo(sign + body.width + 0.08 * s, top);
    Box r;
    r.path.addPath(light.createStroke(lines));
    r.path.addPath(heavy.createStroke(down));
    r.path.addPath(light.createStroke(up));
    Place(r, body, sign, 0);
    Bounds(r);
    r.width = sign + body.width + 0.12 * s;
    return r;
  }

  // ⌠ over ⌡, centred on the axis, the limits at its right, the lower tucked under.
  Box Integral(const Math& m, double s) const {
    const double half = 1.15 * s, middle = -kAxis * s;
    Box r;
    r.path.addPath(Piece(QStringLiteral("\u2320"), s, half + 0.03 * s).translated(0, middle - half));
    r.path.addPath(Piece(QStringLiteral("\u2321"), s, half + 0.03 * s).translated(0, middle - 0.03 * s));
    Bounds(r);
    const double sign = r.path.boundingRect().right();
    const Box lower = Lay(m.parts[0], kScript * s), upper = Lay(m.parts[1], kScript * s);
    Place(r, upper, sign + 0.05 * s, middle - half + upper.ascent);
    Place(r, lower, sign - 0.12 * s, middle + half + 0.1 * s - lower.descent);
    const double limits = std::max(sign + 0.05 * s + upper.width, sign - 0.12 * s + lower.width);
    const Box body = Lay(m.parts[2], s);
    Place(r, body, limits + 0.15 * s, 0);
    r.width = limits + 0.15 * s + body.width;
    return r;
  }

  // Values in one column, conditions in the next, the rows centred on the axis and
  // held by a brace of its pieces: ⎧ at the top, ⎨ in the middle, ⎩ at the foot, ⎪
  // stretched between them (or the three pressed together where the rows are low).
  Box Cases(const Math& m, double s) const {
    std::vector<Box> values, conditions;
    double valueWidth = 0;
    for (std::size_t i = 0; i + 1 < m.parts.size(); i += 2) {
      values.push_back(Lay(m.parts[i], s));
      conditions.push_back(Lay(m.parts[i + 1], s));
      valueWidth = std::max(valueWidth, values.back().width);
    }
    std::vector<double> baselines;
    double y = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
      const double above = std::max(values[i].ascent, conditions[i].ascent);
      if (i > 0) y += 0.45 * s + above;
      baselines.push_back(y);
      y += std::max(values[i].descent, conditions[i].descent);
    }
    const double top = -std::max(values[0].ascent, conditions[0].ascent), height = y - top;
    const double shift = -kAxis * s - (top + height / 2);
    const double braceTop = top + shift - 0.1 * s, braceHeight = height + 0.2 * s;
    const double piece = std::min(PieceOutline(QStringLiteral("\u23a7"), s).boundingRect().height(), braceHeight / 3);
    Box r;
    // The ends reach a little into their neighbours, so that no seam shows.
    const double join = 0.03 * s;
    r.path.addPath(Piece(QStringLiteral("\u23a7"), s, piece + join).translated(0, braceTop));
    r.path.addPath(Piece(QStringLiteral("\u23a8"), s, piece).translated(0, braceTop + (braceHeight - piece) / 2));
    r.path.addPath(Piece(QStringLiteral("\u23a9"), s, piece + join).translated(0, braceTop + braceHeight - piece - join));
    const double gap = (braceHeight - 3 * piece) / 2;
    if (gap > 0) {
      const QPainterPath bar = Piece(QStringLiteral("\u23aa"), s, gap + 2 * join);
      for (double from : {braceTop + piece - join, braceTop + 2 * piece + gap - join})
        r.path.addPath(bar.translated(0, from));
    }
    Bounds(r);
    const double x = r.path.boundingRect().right() + 0.2 * s;
    for (std::size_t i = 0; i < values.size(); ++i) {
      Place(r, values[i], x, baselines[i] + shift);
      Place(r, conditions[i], x + valueWidth + 1.5 * s, baselines[i] + shift);
    }
    double conditionWidth = 0;
    for (const Box& c : conditions) conditionWidth = std::max(conditionWidth, c.width);
    r.width = x + valueWidth + 1.5 * s + conditionWidth;
    return r;
  }

  QFont italic_ = Face(page::Face(), true), upright_ = Face(page::Face(), false);
};

}  // namespace

FormulaPicture PictureOf(const Math& formula, double points) {
  Box t = Typesetter().Lay(formula, points);
  // Glyphs' contours are filled by winding, and the pieces of a sign overlap where they
  // join: even-odd filling would leave those overlaps empty.
  t.path.setFillRule(Qt::WindingFill);
  // Filled into the device, scaled to its size.
  const auto draw = [t](QPaintDevice& device, QSize size) {
    QPainter p(&device);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / t.width, size.height() / (t.ascent + t.descent));
    p.translate(0, t.ascent);
    p.fillPath(t.path, Qt::black);
  };
  return {draw, QSizeF(t.width, t.ascent + t.descent)};
}

}  // namespace rgr
