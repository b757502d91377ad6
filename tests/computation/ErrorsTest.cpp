/*
 * Checks that an error keeps its UTF-16 message unit for unit, while what() gives the text in
 * UTF-8 with U+FFFD for each unpaired surrogate.
 */
#include "computation/Errors.h"

#include <gtest/gtest.h>

namespace rgr {
namespace {

TEST(Error, KeepsTheMessageExactlyAndGivesItsUtf8Form) {
  struct Case {
    const char* name;
    std::u16string message;
    std::string utf8;
  };
  const Case cases[] = {
      {"ascii", u"Floating point overflow", "Floating point overflow"},
      {"cyrillic", u"Кол-во", "Кол-во"},
      {"pair outside the basic plane", u"\U0001F600", "\U0001F600"},
      {"lone high surrogate", std::u16string{u'a', char16_t(0xD800), u'b'}, "a\uFFFDb"},
      {"lone low surrogate at the end", std::u16string{u'a', char16_t(0xDC00)}, "a\uFFFD"},
      {"embedded NUL", std::u16string{u'a', u'\0', u'b'}, std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Error e(c.message);
    EXPECT_EQ(e.Message(), c.message);
    // what() is a C string, so c_str() cuts the expected text at its first NUL too: the row
    // holding a, NUL, b compares as "a" here, and only Message() shows the rest.
    EXPECT_EQ(std::string(e.what()), std::string(c.utf8.c_str()));
  }
}

TEST(Error, FixedMessages) {
  EXPECT_EQ(FloatingPointOverflow().Message(), u"Floating point overflow");
}

}  // namespace
}  // namespace rgr
