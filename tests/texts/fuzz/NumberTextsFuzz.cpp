// Feeds arbitrary input to the number texts. The first byte picks the operation, the
// next one the separator (for the readers) or the precision (for RealText); the rest
// is UTF-16 code units, or the bits of a double. Besides crashes, undefined behaviour
// and hangs it checks that every finite text RealText writes reads back with the same
// sign, and that IntegerText of an accepted integer reads back as the same integer.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "texts/ConversionError.h"
#include "texts/NumberTexts.h"

namespace {

constexpr char16_t kSeparators[] = {u',', u'.', char16_t(0x066B), u'/'};

std::u16string Units(const std::uint8_t* data, std::size_t size) {
  std::u16string s(size / 2, u'\0');
  std::memcpy(s.data(), data, s.size() * 2);
  return s;
}

void CheckRealText(double v, int P, char16_t separator) {
  const std::u16string text = rgr::RealText(v, P, separator);
  if (!std::isfinite(v)) return;
  try {
    const double back = rgr::ParseReal(text, separator);
    if (std::signbit(back) != std::signbit(v) && back != 0) std::abort();
  } catch (const rgr::FloatingPointOverflow&) {
    // Rounding the largest doubles up to P digits can pass the double range.
  } catch (const rgr::ConversionError&) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint8_t op = data[0] % 3, arg = data[1];
  data += 2;
  size -= 2;
  const char16_t separator = kSeparators[arg % 4];
  try {
    switch (op) {
      case 0: {
        const double v = rgr::ParseReal(Units(data, size), separator);
        CheckRealText(v, 15, separator);
        break;
      }
      case 1: {
        const int v = rgr::ParseInteger(Units(data, size));
        if (rgr::ParseInteger(rgr::IntegerText(v)) != v) std::abort();
        break;
      }
      default: {
        double v;
        if (size < sizeof v) return 0;
        std::memcpy(&v, data, sizeof v);
        CheckRealText(v, arg % 20, separator);
      }
    }
  } catch (const rgr::ConversionError&) {
  } catch (const rgr::FloatingPointOverflow&) {
  }
  return 0;
}
