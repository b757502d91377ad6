/*
 * Runs each variant through RunCommand and writes the results as quiz questions into one
 * XmlWriter, whose bytes are returned at the end. A variant whose run does not end in Found
 * throws, so the caller gets the whole bank or nothing. Each Start must be paired with a
 * writeEndElement, otherwise the elements after it nest inside the wrong parent.
 */
#include "MoodleQuiz.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "computation/Errors.h"
#include "packaging/XmlWriter.h"
#include "run/RunCommand.h"
#include "texts/NumberTexts.h"
#include "texts/ShortestText.h"

namespace rgr {

namespace {

// `element` holding its text as Moodle's elements do, in a <text> of their own.
void Texted(XmlWriter& w, const QString& element, const std::string& text, const QStringList& attributes = {}) {
  w.Start(element, attributes);
  w.TextElement("text", QString::fromStdString(text));
  w.writeEndElement();
}

// 10^exponent as the nearest double: strtod rounds correctly on every system, and pow
// need not (MinGW's is a unit of the last place off for negative exponents).
double PowerOfTen(double exponent) { return std::strtod(("1e" + std::to_string(int(exponent))).c_str(), nullptr); }

// Labels and values are paired by index alone, so Entries and EntryTexts must keep the same order.
std::string QuestionText(const EntryTexts& entries) {
  std::string html =
      "<p>Вычислите методом трапеций интеграл функции f(x) = x²·eˣ·cos²(6x) от C до D: число "
      "отрезков удваивается с каждым проходом, пока две последовательные оценки не станут "
      "отличаться меньше чем на Eps, но не более Km проходов.</p><table>";
  for (std::size_t i = 0; i < entries.size(); ++i)
    html += "<tr><td>" + Utf8(std::u16string(Entries[i].label)) + "</td><td>" + Utf8(entries[i]) + "</td></tr>";
  return html + "</table><p>Ответ — найденное значение интеграла, как его показывает программа (10 значащих "
                "цифр).</p>";
}

}  // namespace

// For 123.4 the first digit stands at 10^2, so the tenth stands at 10^-7 and the result is 0.5e-7.
// Zero leaves early because its logarithm is minus infinity.
double TenthDigitTolerance(double value) {
  const double magnitude = std::fabs(value);
  if (magnitude == 0) return 0;
  // The first digit's place, set right where log10 rounds across a power of ten.
  double e = std::floor(std::log10(magnitude));
  // Together the two checks leave 10^e <= magnitude < 10^(e+1). If log10(1000) came out just under
  // 3, floor would give 2, and the second check would raise it to 3.
  if (PowerOfTen(e) > magnitude) --e;
  if (PowerOfTen(e + 1) <= magnitude) ++e;
  return 0.5 * PowerOfTen(e - 9);
}

std::string MoodleQuiz(const std::vector<EntryTexts>& variants, std::uint64_t seed, char16_t separator,
                       double tolerance) {
  XmlWriter w("quiz", {}, {}, XmlDeclaration::Plain, XmlLayout::Indented);
  // Moodle files the questions that follow a category entry under that category, so this one has
  // to come first.
  w.Start("question", {"type", "category"});
  Texted(w, "category", "$course$/top/rgr, зерно " + std::to_string(seed));
  w.writeEndElement();
  RunSetup setup;
  setup.separator = separator;
  for (std::size_t i = 0; i < variants.size(); ++i) {
    const RunRecord run = RunCommand(variants[i], setup);
    if (run.ending != RunRecord::Ending::Found) throw std::runtime_error("вариант " + std::to_string(i + 1) + " не считается");
    const double I = run.integralValue;
    // A relative tolerance is scaled by the absolute value to stay positive: 0.001 with an
    // integral of -2.5 accepts 0.0025 either way.
    const double within = tolerance > 0 ? tolerance * std::fabs(I) : TenthDigitTolerance(I);
    const std::string expected = Utf8(run.integral);
    w.Start("question", {"type", "numerical"});
    Texted(w, "name", "Вариант " + std::to_string(i + 1));
    Texted(w, "questiontext", QuestionText(variants[i]), {"format", "html"});
    Texted(w, "generalfeedback", "<p>Ожидалось " + expected + ".</p>", {"format", "html"});
    for (const auto& [element, value] : {std::pair{"defaultgrade", "1"}, {"penalty", "0"}, {"hidden", "0"}})
      w.TextElement(element, value);
    w.Start("answer", {"fraction", "100", "format", "moodle_auto_format"});
    // The accepted answer is made from the double itself, while the feedback above quotes the text
    // the run produced.
    w.TextElement("text", QString::fromStdString(ShortestText(I)));
    w.TextElement("tolerance", QString::fromStdString(ShortestText(within)));
    Texted(w, "feedback", {}, {"format", "html"});
    w.writeEndElement();
    for (const auto& [element, value] : {std::pair{"unitgradingtype", "0"}, {"unitpenalty", "0"}, {"showunits", "3"},
                                         {"unitsleft", "0"}})
      w.TextElement(element, value);
    w.writeEndElement();
  }
  return w.Bytes().toStdString();
}

}  // namespace rgr
