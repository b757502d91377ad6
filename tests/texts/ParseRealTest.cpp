/*
 * Runs ParseReal over one table of entry texts, once with the comma and once with the point as
 * decimal separator. Each row names one of three outcomes: a value, a ConversionError or a
 * FloatingPointOverflow. The loop rewrites the row for the separator, calls the parser and checks
 * the outcome in the branch that the call ends in, together with the exact value or the message.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "TextHelpers.h"
#include "texts/ConversionError.h"
#include "texts/NumberTexts.h"

namespace rgr {
namespace {

using test::Bits;
using test::WithSeparator;

// Overflow is for entries that are read but pass the double range, such as 1e500. 1e4999 passes
// the extended range too and counts as Rejected, while entries too small for either range are a
// Value of zero.
enum class Outcome { Value, Rejected, Overflow };

struct Case {
  const char* name;
  std::u16string text;  // written with "," as the separator
  Outcome outcome;
  // Means something for Outcome::Value only; the other rows leave it at zero.
  double value = 0.0;
};

// The sign survives on a zero: "-," and "-1e-400" both give -0.0. The mantissa row is a 1 with
// 4933 zeros, just past the largest extended value of about 1.19e4932. The NUL row passes its
// length of 2, since a string built from the bare literal would end at the NUL and hold a valid
// "1".
const Case kCases[] = {
    {"blanks around a signed exponent", u"  -1,5E+3  ", Outcome::Value, -1500},
    {"separator after the digits", u"1,", Outcome::Value, 1},
    {"separator before the digits", u",5", Outcome::Value, 0.5},
    {"separator alone", u",", Outcome::Value, 0},
    {"negative separator alone", u"-,", Outcome::Value, -0.0},
    {"exponent without digits", u"1E", Outcome::Value, 1},
    {"exponent sign without digits", u"1e-", Outcome::Value, 1},
    {"separator with an exponent", u",E5", Outcome::Value, 0},
    {"plus sign", u"+7", Outcome::Value, 7},
    {"one tenth", u"0,1", Outcome::Value, 0.1},
    {"leading zeros", u"0000000000000000000000001", Outcome::Value, 1},
    {"more digits than 64 bits hold", u"123456789012345678901234567890", Outcome::Value,
     0x1.8ee90ff6c373ep+96},
    {"largest double", u"1,7976931348623157e308", Outcome::Value, DBL_MAX},
    {"smallest subnormal", u"4,9406564584124654E-324", Outcome::Value, 0x0.0000000000001p-1022},
    {"below the double range", u"1e-400", Outcome::Value, 0},
    {"below the extended range", u"1e-4999", Outcome::Value, 0},
    {"negative below the range", u"-1e-400", Outcome::Value, -0.0},
    {"exponent with leading zero reaching 500", u"1e-0500", Outcome::Value, 0},
    {"foreign separator", u"1.5", Outcome::Rejected},
    {"empty", u"", Outcome::Rejected},
    {"blanks only", u"   ", Outcome::Rejected},
    {"blank as thousands separator", u"1 000", Outcome::Rejected},
    {"two separators", u"1,2,3", Outcome::Rejected},
    {"blank before the exponent", u"1 E5", Outcome::Rejected},
    {"exponent alone", u"E5", Outcome::Rejected},
    {"plus alone", u"+", Outcome::Rejected},
    {"minus alone", u"-", Outcome::Rejected},
    {"blank after the sign", u"- 5", Outcome::Rejected},
    {"two signs", u"--5", Outcome::Rejected},
    {"two exponent signs", u"1e+-5", Outcome::Rejected},
    {"leading tab", u"\t1", Outcome::Rejected},
    {"letter after the number", u"1x", Outcome::Rejected},
    {"extended overflow in the exponent", u"1e4999", Outcome::Rejected},
    {"exponent digit left over", u"1e5000", Outcome::Rejected},
    // 500 is reached at the third digit, so the fourth is left over, whatever the sign.
    {"negative exponent digit left over", u"1e-5000", Outcome::Rejected},
    {"mantissa beyond the extended range", u"1" + std::u16string(4933, u'0'), Outcome::Rejected},
    {"very many digits", std::u16string(100000, u'1'), Outcome::Rejected},
    {"non-breaking space", u"1\u00A0", Outcome::Rejected},
    {"arabic-indic digit", u"\u0661", Outcome::Rejected},
    {"full-width digit", u"\uFF11", Outcome::Rejected},
    {"cyrillic letter", u"1е5", Outcome::Rejected},
    {"NUL after the number", std::u16string(u"1\0", 2), Outcome::Rejected},
    {"lone surrogate", std::u16string{u'1', char16_t(0xD800)}, Outcome::Rejected},
    {"beyond the double range", u"1e500", Outcome::Overflow},
    {"just beyond the largest double", u"1,8e308", Outcome::Overflow},
    {"negative beyond the double range", u"-1e309", Outcome::Overflow},
    {"very many zeros", std::u16string(100000, u'0'), Outcome::Value, 0},
    {"a digit after 6000 fraction zeros", u"0," + std::u16string(6000, u'0') + u"1",
     Outcome::Value, 0},
};

TEST(ParseReal, EntryTexts) {
  for (char16_t separator : {u',', u'.'}) {
    for (const Case& c : kCases) {
      // The name becomes a std::string first, since adding to a const char* would move the
      // pointer. Both separators are ASCII, so the cast to char loses nothing.
      SCOPED_TRACE(std::string(c.name) + " with " + char(separator));
      const std::u16string text = WithSeparator(c.text, separator);
      try {
        const double v = ParseReal(text, separator);
        EXPECT_EQ(c.outcome, Outcome::Value);
        // Compares the hexadecimal form because -0.0 == 0.0 is true for doubles, while "-0x0p+0"
        // and "0x0p+0" differ. It also shows a difference in the last bit.
        EXPECT_EQ(Bits(v), Bits(c.value));
      } catch (const ConversionError& e) {
        EXPECT_EQ(c.outcome, Outcome::Rejected);
        // Quotes the rewritten text, not the one in the table, and quotes it whole, even at 100000
        // digits.
        EXPECT_EQ(e.Message(), u"'" + text + u"' is not a valid floating point value");
      } catch (const FloatingPointOverflow& e) {
        EXPECT_EQ(c.outcome, Outcome::Overflow);
        EXPECT_EQ(e.Message(), u"Floating point overflow");
      }
    }
  }
}

}  // namespace
}  // namespace rgr
