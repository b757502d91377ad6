#include "MoodleQuiz.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "computation/Errors.h"
#include "run/RunCommand.h"
#include "texts/NumberTexts.h"
#include "texts/ShortestText.h"

namespace rgr {

namespace {

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Text(const std::string& text) { return "<text>" + Escaped(text) + "</text>"; }

// 10^exponent as the nearest double: strtod rounds correctly on every system, and pow
// need not (MinGW's is a unit of the last place off for negative exponents).
double PowerOfTen(double exponent) { return std::strtod(("1e" + std::to_string(int(exponent))).c_str(), nullptr); }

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

double TenthDigitTolerance(double value) {
  const double magnitude = std::fabs(value);
  if (magnitude == 0) return 0;
  // The first digit's place, set right where log10 rounds across a power of ten.
  double e = std::floor(std::log10(magnitude));
  if (PowerOfTen(e) > magnitude) --e;
  if (PowerOfTen(e + 1) <= magnitude) ++e;
  return 0.5 * PowerOfTen(e - 9);
}

std::string MoodleQuiz(const std::vector<EntryTexts>& variants, std::uint64_t seed, char16_t separator,
                       double tolerance) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  xml += "  <question type=\"category\"><category>" + Text("$course$/top/rgr, зерно " + std::to_string(seed)) +
         "</category></question>\n";
  RunSetup setup;
  setup.separator = separator;
  for (std::size_t i = 0; i < variants.size(); ++i) {
    const RunRecord run = RunCommand(variants[i], setup);
    if (run.ending != RunRecord::Ending::Found) throw std::runtime_error("вариант " + std::to_string(i + 1) + " не считается");
    const double I = run.integralValue;
    const double within = tolerance > 0 ? tolerance * std::fabs(I) : TenthDigitTolerance(I);
    const std::string expected = Utf8(run.integral);
    xml += "  <question type=\"numerical\">\n";
    xml += "    <name>" + Text("Вариант " + std::to_string(i + 1)) + "</name>\n";
    xml += "    <questiontext format=\"html\">" + Text(QuestionText(variants[i])) + "</questiontext>\n";
    xml += "    <generalfeedback format=\"html\">" + Text("<p>Ожидалось " + expected + ".</p>") + "</generalfeedback>\n";
    xml += "    <defaultgrade>1</defaultgrade>\n    <penalty>0</penalty>\n    <hidden>0</hidden>\n";
    xml += "    <answer fraction=\"100\" format=\"moodle_auto_format\">" + Text(ShortestText(I)) +
           "<tolerance>" + ShortestText(within) + "</tolerance><feedback format=\"html\"><text></text></feedback></answer>\n";
    xml += "    <unitgradingtype>0</unitgradingtype>\n    <unitpenalty>0</unitpenalty>\n"
           "    <showunits>3</showunits>\n    <unitsleft>0</unitsleft>\n";
    xml += "  </question>\n";
  }
  return xml + "</quiz>\n";
}

}  // namespace rgr
