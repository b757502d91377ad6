#include "Verdict.h"

#include "classwork/variants/Answer.h"
#include "texts/NumberTexts.h"
#include "texts/Quoted.h"

namespace rgr {

namespace {


// A box's text as a student copies it: blanks around and a closing full stop do not count.
std::u16string Plain(std::u16string text) {
  while (!text.empty() && (text.back() == u' ' || text.back() == u'.')) text.pop_back();
  const std::size_t first = text.find_first_not_of(u' ');
  return first == std::u16string::npos ? std::u16string() : text.substr(first);
}

Verdict AgainstTheBox(const Variant& variant, const RunRecord& run) {
  Verdict v;
  v.expected = run.box.text;
  v.error = run.box.kind == RunBox::Kind::Error;
  v.given = variant.message.empty() ? variant.answer : variant.message;
  v.kind = !variant.message.empty() && Plain(variant.message) == Plain(run.box.text) ? Verdict::Right
                                                                                       : Verdict::BoxInstead;
  return v;
}

Verdict AgainstTheIntegral(const Variant& variant, const RunRecord& run, double tolerance) {
  Verdict v;
  v.expected = run.integral;
  v.given = variant.answer;
  const WrittenNumber given = ReadWrittenNumber(variant.answer);
  if (given.kind == WrittenNumber::Empty) return v;
  if (given.kind == WrittenNumber::NotNumber) {
    v.kind = Verdict::NotANumber;
    return v;
  }
  const WrittenNumber shown = ReadWrittenNumber(run.integral);
  v.difference = RelativeDifference(given, shown);
  v.kind = SameValue(given, shown) || v.difference <= tolerance ? Verdict::Right : Verdict::Wrong;
  return v;
}

}  // namespace

Verdict Judge(const Variant& variant, const RunRecord& run, double tolerance) {
  if (run.ending == RunRecord::Ending::Cancelled) {
    Verdict v;
    v.kind = Verdict::NotComputed;
    v.given = variant.answer;
    return v;
  }
  // An error box after the integral was shown still ends the variant in an error.
  if (run.integral.empty() || run.box.kind == RunBox::Kind::Error) return AgainstTheBox(variant, run);
  return AgainstTheIntegral(variant, run, tolerance);
}

std::u16string VerdictText(const Verdict& v, char16_t separator) {
  const std::u16string expected = u"ожидалось " + v.expected;
  switch (v.kind) {
    case Verdict::Right:
      return v.difference == 0 ? u"верно"
                               : u"верно: относительная разница " + RealText(double(v.difference), 2, separator);
    case Verdict::Wrong:
      return u"неверно: " + expected + u", дано " + v.given + u", относительная разница " +
             RealText(double(v.difference), 2, separator);
    case Verdict::NotANumber:
      return u"неверно: ответ " + Quoted(v.given) + u" — не число; " + expected;
    case Verdict::NoAnswer:
      return u"неверно: ответа нет; " + expected;
    case Verdict::BoxInstead:
      return u"неверно: вариант заканчивается " + std::u16string(v.error ? u"ошибкой " : u"сообщением ") +
             Quoted(v.expected) + (v.given.empty() ? u", а ответа нет" : u", а дано " + Quoted(v.given));
    case Verdict::NotComputed:
      return u"не проверен: вариант не досчитан за отведённое время";
  }
  return {};
}

std::u16string VerdictWord(const Verdict& v) {
  switch (v.kind) {
    case Verdict::Right: return u"верно";
    case Verdict::Wrong: return u"неверно";
    case Verdict::NotANumber: return u"не число";
    case Verdict::NoAnswer: return u"нет ответа";
    case Verdict::BoxInstead: return v.error ? u"ошибка" : u"сообщение";
    case Verdict::NotComputed: return u"не досчитан";
  }
  return {};
}

std::u16string VariantLabel(const Variant& variant) {
  if (variant.id.empty() && variant.name.empty()) return u"строка " + IntegerText(variant.line);
  if (variant.id.empty()) return variant.name;
  if (variant.name.empty()) return variant.id;
  return variant.id + u" " + variant.name;
}

}  // namespace rgr
