/*
 * Builds the report's two formulas as trees for drawing; nothing here evaluates them. Short
 * helpers make the leaves and rows, and compound nodes take their children in a fixed order.
 */
#include "ReportFormulas.h"

namespace rgr {

namespace {

using K = Math::Kind;

Math L(const QString& s) { return {K::Letter, s}; }
Math N(const QString& s) { return {K::Number, s}; }
Math Op(const QString& s) { return {K::Operator, s}; }
Math Row(std::vector<Math> parts) { return {K::Row, {}, std::move(parts)}; }
Math Power(Math base, Math exponent) { return {K::Power, {}, {std::move(base), std::move(exponent)}}; }

}  // namespace

Math IntegralFormula() {
  // The exponent belongs to the name cos, with the brackets beside it, so it is set before the
  // argument: cos²(6x).
  const Math integrand = Row({Power(L("x"), N("2")), Power(L("e"), L("x")), Power({K::Name, "cos"}, N("2")),
                              {K::Brackets, {}, {Row({N("6"), L("x")})}}, {K::Space}, L("d"), L("x")});
  // Lower limit, upper limit, integrand.
  return Row({L("b"), Op("="), {K::Integral, {}, {L("C"), L("D"), integrand}}});
}

Math FunctionFormula() {
  const Math arguments = Row({L("x"), Op(","), L("a"), Op(","), L("b")});
  const Math first = Row({N("4"), L("b"), Op(QStringLiteral("\u2212")), Power(L("e"), Row({L("a"), L("x")}))});
  const Math second = {K::Fraction, {},
                       {Power(L("x"), N("3")), {K::Root, {}, {Row({L("a"), L("x"), Op("+"), Power(L("b"), N("2"))})}}}};
  // Values and conditions alternate. At x = 1 the condition x < 1 fails, so the second case holds:
  // with a = b = 1, y = 1/√2.
  const Math cases = {K::Cases, {},
                      {first, Row({{K::Words, QStringLiteral("при\u00a0")}, L("x"), Op("<"), N("1")}), second,
                       {K::Words, QStringLiteral("иначе")}}};
  return Row({L("y"), {K::Brackets, {}, {arguments}}, Op("="), cases});
}

}  // namespace rgr
