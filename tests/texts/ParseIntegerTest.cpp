/*
 * Runs ParseInteger over a table of entry texts, each paired with the integer it gives or with
 * nothing when it must be rejected, then checks the texts IntegerText writes, up to both ends of
 * int. A rejection has to arrive as a ConversionError whose message quotes the entry, so one loop
 * checks both ways out of the call.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "texts/ConversionError.h"
#include "texts/NumberTexts.h"

namespace rgr {
namespace {

struct Case {
  const char* name;
  std::u16string text;
  std::optional<int> value;  // empty: rejected
};

// Eight hexadecimal digits after the leading zeros fill the 32 bits of an int as two's complement:
// $FFFFFFFF is -1, with a minus it is 1, and $80000000 is INT_MIN, which negated wraps to itself.
// Decimal entries do not wrap: 2147483648 is rejected.
const Case kCases[] = {
    {"leading blank", u" 12", 12},
    {"plus sign", u"+7", 7},
    {"negative zero", u"-0", 0},
    {"dollar hexadecimal", u"$1F", 31},
    {"0x hexadecimal", u"0x1F", 31},
    {"0X hexadecimal, lower-case digit", u"0X1f", 31},
    {"x hexadecimal", u"x1F", 31},
    {"X hexadecimal", u"X1f", 31},
    {"negative hexadecimal", u"-x1F", -31},
    {"all ones is minus one", u"$FFFFFFFF", -1},
    {"negated all ones is one", u"-$FFFFFFFF", 1},
    {"sign bit alone", u"$80000000", INT_MIN},
    {"negated sign bit", u"-$80000000", INT_MIN},
    {"leading hexadecimal zeros are free", u"$00000000FF", 255},
    {"leading decimal zeros are free", u"0000000000002147483647", INT_MAX},
    {"smallest", u"-2147483648", INT_MIN},
    {"zero", u"0", 0},
    {"trailing blank", u"12 ", std::nullopt},
    {"nine hexadecimal digits", u"$100000000", std::nullopt},
    {"just above the largest", u"2147483648", std::nullopt},
    {"just below the smallest", u"-2147483649", std::nullopt},
    {"far beyond the range", u"99999999999999999999", std::nullopt},
    {"decimal comma", u"1,0", std::nullopt},
    {"decimal point", u"1.0", std::nullopt},
    {"exponent", u"1e3", std::nullopt},
    {"empty", u"", std::nullopt},
    {"blanks only", u"   ", std::nullopt},
    {"minus alone", u"-", std::nullopt},
    {"dollar alone", u"$", std::nullopt},
    {"0x alone", u"0x", std::nullopt},
    {"blank after the sign", u"- 5", std::nullopt},
    {"two signs", u"+-5", std::nullopt},
    {"sign after the prefix", u"$-1", std::nullopt},
    {"not a hexadecimal digit", u"0x1G", std::nullopt},
    {"leading tab", u"\t1", std::nullopt},
    {"arabic-indic digit", u"\u0663", std::nullopt},
    {"full-width digit", u"\uFF11", std::nullopt},
    {"lone surrogate", std::u16string{u'1', char16_t(0xDC00)}, std::nullopt},
};

TEST(ParseInteger, EntryTexts) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    try {
      const int v = ParseInteger(c.text);
      // Ends the test before the next line could read an empty optional, and prints the value that
      // was accepted.
      ASSERT_TRUE(c.value.has_value()) << "accepted as " << v;
      EXPECT_EQ(v, *c.value);
    } catch (const ConversionError& e) {
      EXPECT_FALSE(c.value.has_value());
      // The entry stands in the message unchanged, leading blanks and a lone surrogate included.
      EXPECT_EQ(e.Message(), u"'" + c.text + u"' is not a valid integer value");
    }
  }
}

TEST(IntegerText, Decimal) {
  EXPECT_EQ(IntegerText(0), u"0");
  EXPECT_EQ(IntegerText(7), u"7");
  EXPECT_EQ(IntegerText(-31), u"-31");
  EXPECT_EQ(IntegerText(INT_MAX), u"2147483647");
  // INT_MIN has no positive counterpart in int, so its digits cannot come from negating it as an
  // int first.
  EXPECT_EQ(IntegerText(INT_MIN), u"-2147483648");
}

}  // namespace
}  // namespace rgr
