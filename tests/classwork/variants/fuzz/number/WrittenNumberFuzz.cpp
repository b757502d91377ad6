// Feeds arbitrary texts, one byte a character, to the answer reader: besides crashes,
// undefined behaviour and hangs, it checks that a number's digits are significant
// ones, that its value is the same read back from its own decimal form, with either
// mark, and that a number is the same value as itself and nothing else is.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "classwork/variants/Answer.h"

namespace {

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
  const std::u16string text(data, data + size);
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
  return 0;
}
