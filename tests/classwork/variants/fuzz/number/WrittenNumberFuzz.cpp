// Feeds arbitrary texts to the answer reader, one byte a character, the bytes from 0x80
// standing for the characters people type in numbers (the minus sign, the en dash, the
// no-break, narrow and thin spaces, the Cyrillic exponent marks, "·" and "×"): besides
// crashes, undefined behaviour and hangs, it checks that a number's digits are
// significant ones, that its value is the same read back from its own decimal form, with
// either mark and as people type it, that a number is the same value as itself and
// nothing else is, and that every digit of a number is right against itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include "classwork/variants/Answer.h"

namespace {

constexpr char16_t kTyped[] = {u'\u2212', u'\u2013', u'\u00A0', u'\u202F', u'\u2009',
                               u'\u0435', u'\u0415', u'\u00B7', u'\u00D7'};

char16_t Character(std::uint8_t byte) {
  return byte >= 0x80 ? kTyped[(byte - 0x80) % std::size(kTyped)] : char16_t(byte);
}

// The same number as a person types it: the minus sign, digits grouped by thin spaces,
// "×10^" for the exponent.
std::u16string Typed(const rgr::WrittenNumber& number) {
  const std::string exponent = std::to_string(number.exponent);
  std::u16string text = number.negative ? u"\u22120," : u"0,";
  for (std::size_t i = 0; i < number.digits.size(); ++i) {
    if (i > 0 && i % 3 == 0) text += u'\u2009';
    text += char16_t(number.digits[i]);
  }
  text += u"\u00D710^";
  return text.append(exponent.begin(), exponent.end());
}

std::u16string Written(const rgr::WrittenNumber& number, char16_t mark) {
  const std::string exponent = std::to_string(number.exponent);
  std::u16string text = number.negative ? u"-0" : u"0";
  text += mark;
  text.append(number.digits.begin(), number.digits.end());
  text += u'E';
  return text.append(exponent.begin(), exponent.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  for (std::size_t i = 0; i < size; ++i) text += Character(data[i]);
  const rgr::WrittenNumber number = rgr::ReadWrittenNumber(text);
  if (number.kind != rgr::WrittenNumber::Number) {
    if (rgr::SameValue(number, number)) std::abort();
    return 0;
  }
  const std::string& digits = number.digits;
  if (digits.find_first_not_of("0123456789") != std::string::npos) std::abort();
  if (!digits.empty() && (digits.front() == '0' || digits.back() == '0')) std::abort();
  if (digits.empty() && (number.negative || number.exponent != 0 || number.value != 0)) std::abort();
  if (!rgr::SameValue(number, number) || rgr::RelativeDifference(number, number) != 0) std::abort();
  for (const char16_t mark : {u',', u'.'}) {
    const rgr::WrittenNumber again = rgr::ReadWrittenNumber(Written(number, mark));
    if (!rgr::SameValue(again, number) || again.value != number.value) std::abort();
  }
  const rgr::WrittenNumber typed = rgr::ReadWrittenNumber(Typed(number));
  if (!rgr::SameValue(typed, number) || typed.value != number.value) std::abort();
  if (!digits.empty() && !rgr::DigitsRight(number, number)) std::abort();
  return 0;
}
