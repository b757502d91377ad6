/*
 * Judges a variant's answer against its run and words the outcome in Russian. Judge hands the run
 * to JudgeBy, which settles first what cannot be judged, then compares with either the box's text
 * or the integral. The Verdict it fills carries the texts, digit counts and difference that
 * VerdictReason later turns into words, so nothing is computed twice. VerdictText joins that
 * reason to VerdictWord.
 */
#include "Verdict.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "SeparatorHint.h"
#include "classwork/variants/Answer.h"
#include "texts/NumberTexts.h"
#include "texts/Quoted.h"

namespace rgr {

namespace {

// A wrong answer this near is told that the tolerance would take it.
constexpr long double kNear = 1e-6L;

// Latin capitals and А–Я lie 0x20 below their small letters; Ё stands outside that range and needs
// its own case.
char16_t Lower(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= u'\u0410' && c <= u'\u042F')) return char16_t(c + 0x20);
  if (c == u'\u0401') return u'\u0451';
  return c;
}

// A box's text as a student copies it: case, blanks around and between words and a
// closing full stop do not count.
std::u16string Plain(const std::u16string& text) {
  std::u16string plain;
  for (const char16_t c : text) {
    // A blank is added only after a non-blank, so leading ones vanish and runs shrink to one: "
    // Нет   корней. " becomes "нет корней".
    const bool blank = c == u' ' || c == u'\t' || c == u'\u00A0';
    if (!blank)
      plain += Lower(c);
    else if (!plain.empty() && plain.back() != u' ')
      plain += u' ';
  }
  while (!plain.empty() && (plain.back() == u' ' || plain.back() == u'.')) plain.pop_back();
  return plain;
}

Verdict AgainstTheBox(const Variant& variant, const RunRecord& run) {
  Verdict v;
  v.expected = run.box.text;
  v.error = run.box.kind == RunBox::Kind::Error;
  v.given = variant.message.empty() ? variant.answer : variant.message;
  // An empty message is never right, even against an empty box text; a bare answer is kept in
  // `given` for the reason but cannot match.
  v.kind = !variant.message.empty() && Plain(variant.message) == Plain(run.box.text) ? Verdict::Right
                                                                                       : Verdict::BoxInstead;
  return v;
}

Verdict AgainstTheIntegral(const Variant& variant, const RunRecord& run, double tolerance) {
  Verdict v;
  v.expected = run.integral;
  v.given = variant.answer;
  const WrittenNumber given = ReadWrittenNumber(variant.answer);
  // The kind stays at its default, NoAnswer.
  if (given.kind == WrittenNumber::Empty) return v;
  if (given.kind == WrittenNumber::NotNumber) {
    v.kind = Verdict::NotANumber;
    return v;
  }
  // Two references: `shown` is the window's text and sets how many digits are due, `computed` is
  // the double behind it and decides whether extra digits are right.
  const WrittenNumber shown = ReadWrittenNumber(run.integral), computed = ExactNumber(run.integralValue);
  v.difference = RelativeDifference(given, computed);
  // Zeros typed after the decimal mark are digits given.
  v.givenDigits = given.significant;
  v.shownDigits = shown.significant;
  const bool digitsRight = DigitsRight(given, computed);
  // With 1/3 shown as 0,333333, the answer 0,33333333 is right through its extra digits, though it
  // is not the shown value.
  if (SameValue(given, shown) || (v.givenDigits > v.shownDigits && digitsRight)) {
    // Tolerance is tried before Short: 0,3333 for 1/3 is off by 1E-4, so a tolerance of 1e-3 takes
    // it, while with 0 it is Short.
    v.kind = Verdict::Right;
  } else if (v.difference <= tolerance) {
    v.kind = Verdict::Right;
    v.tolerated = true;
  } else {
    v.kind = v.givenDigits < v.shownDigits && digitsRight ? Verdict::Short : Verdict::Wrong;
  }
  return v;
}

// "с 6 значащими цифрами", "с 1 значащей цифрой", "с 21 значащей цифрой".
std::u16string SignificantDigits(int n) {
  // Russian takes the singular after 1, 21 or 101, but not after 11 or 111.
  const bool one = n % 10 == 1 && n % 100 != 11;
  return u"с " + IntegerText(n) + (one ? u" значащей цифрой" : u" значащими цифрами");
}

// Reached only for answers the given tolerance did not take; v.remedy must be set by then, which
// Judge does.
std::u16string NearHint(const Verdict& v) {
  if (v.difference > kNear) return {};
  if (v.remedy == SlipRemedy::MendTheFile) return u"; с допуском 1E-6 (меню «Проверка» → «Допуск…») ответ был бы принят";
  return u"; с --tolerance 1e-6 ответ был бы принят";
}

// The order of the tests matters: an unreadable cell or a cancelled run leaves nothing to compare,
// and a decimal mark slip must be caught before the box it caused is held against the student.
Verdict JudgeBy(const Variant& variant, const RunRecord& run, double tolerance, SlipRemedy remedy) {
  if (!variant.unreadable.empty()) {
    Verdict v;
    v.kind = Verdict::Unchecked;
    v.slip = variant.unreadable;
    return v;
  }
  if (run.ending == RunRecord::Ending::Cancelled) {
    Verdict v;
    v.kind = Verdict::NotComputed;
    v.given = variant.answer;
    return v;
  }
  // A variant made to end in an error box is still judged by its message.
  if (std::u16string slip = SeparatorHint(run, variant.line, remedy); !slip.empty()) {
    Verdict v = AgainstTheBox(variant, run);
    // A message that matches the refusal's box stays Right; otherwise the variant is set apart as
    // unchecked instead of counting as wrong.
    if (v.kind != Verdict::Right) {
      v.kind = Verdict::Unchecked;
      v.slip = std::move(slip);
    }
    return v;
  }
  // An error box after the integral was shown still ends the variant in an error.
  if (run.integral.empty() || run.box.kind == RunBox::Kind::Error) return AgainstTheBox(variant, run);
  return AgainstTheIntegral(variant, run, tolerance);
}

}  // namespace

Verdict Judge(const Variant& variant, const RunRecord& run, double tolerance, SlipRemedy remedy) {
  Verdict verdict = JudgeBy(variant, run, tolerance, remedy);
  // Set here once, so that verdicts from every path of JudgeBy carry it.
  verdict.remedy = remedy;
  return verdict;
}

std::u16string VerdictReason(const Verdict& v, char16_t separator) {
  const std::u16string expected = u"ожидалось " + v.expected;
  const std::u16string difference = u"относительная разница " + DifferenceText(v.difference, separator);
  switch (v.kind) {
    case Verdict::Right:
      // The empty reason makes VerdictText print the word alone; a tolerated answer still tells
      // its difference, as in "верно: относительная разница 2,05E-5".
      return v.tolerated ? difference : std::u16string();
    case Verdict::Wrong:
      return expected + u", дано " + v.given + u", " + difference + NearHint(v);
    case Verdict::Short:
      return u"ответ дан " + SignificantDigits(v.givenDigits) + u", в окне их " + IntegerText(v.shownDigits) + u"; " +
             expected + u", дано " + v.given + NearHint(v);
    case Verdict::NotANumber:
      return u"ответ " + Quoted(v.given) + u" — не число; " + expected;
    case Verdict::NoAnswer:
      return u"ответа нет; " + expected;
    case Verdict::BoxInstead:
      return u"вариант заканчивается " + std::u16string(v.error ? u"ошибкой " : u"сообщением ") + Quoted(v.expected) +
             (v.given.empty() ? u", а ответа нет" : u", а дано " + Quoted(v.given));
    case Verdict::NotComputed:
      return u"вариант не досчитан за отведённое время";
    case Verdict::Unchecked:
      return v.slip;
  }
  return {};
}

std::u16string VerdictText(const Verdict& v, char16_t separator) {
  const std::u16string reason = VerdictReason(v, separator);
  return reason.empty() ? VerdictWord(v) : VerdictWord(v) + u": " + reason;
}

std::u16string VerdictWord(const Verdict& v) {
  if (v.kind == Verdict::Right) return u"верно";
  // Everything neither right nor unchecked reads as wrong, including Short, NoAnswer and
  // BoxInstead.
  return Unchecked(v) ? u"не проверен" : u"неверно";
}

bool Unchecked(const Verdict& v) { return v.kind == Verdict::NotComputed || v.kind == Verdict::Unchecked; }

// The difference must not be negative: a leading minus would shift the mark away from text[1].
std::u16string DifferenceText(long double difference, char16_t separator) {
  if (difference == 0) return u"0";
  if (std::isinf(difference)) return u"∞";
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.2Le", difference);  // "2.05e-05"
  const char* e = std::strchr(digits, 'e');
  std::u16string text(static_cast<const char*>(digits), e);
  // The form %.2Le puts one digit before the mark, so index 1 is the mark whatever the C locale
  // printed there.
  text[1] = separator;
  // Going through atoi drops the exponent's plus sign and leading zero: "-05" becomes -5, "+01"
  // becomes 1.
  return text + u"E" + IntegerText(std::atoi(e + 1));
}

std::u16string VariantLabel(const Variant& variant) {
  if (variant.id.empty() && variant.name.empty()) return u"строка " + IntegerText(variant.line);
  if (variant.id.empty()) return variant.name;
  if (variant.name.empty()) return variant.id;
  return variant.id + u" " + variant.name;
}

}  // namespace rgr
