/*
 * Checks which decimal separator is accepted, which one the locale variables select, and when a
 * change reaches number conversion. The first test passes candidate strings straight to the
 * filter; the other two set the process environment through one helper and then have it read,
 * directly or by an event to the application. The environment and the separator last read are
 * shared by the whole process, so each case sets its variables before anything reads them.
 */
#include "platform/DecimalSeparator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include <cstdlib>

#include "platform/LocaleNumberTexts.h"
#include "texts/ConversionError.h"

namespace rgr {
namespace {

TEST(UsableSeparator, OneCharacterThatCannotBeMistaken) {
  struct Case {
    const char* name;
    QString decimalPoint;
    char16_t expected;
  };
  // Anything that could be taken for part of a number or for a blank falls back to the point, as
  // does text that is not exactly one whole character: 0xD800 is only half of a UTF-16 pair.
  // Characters beyond ASCII can pass, as 0x066B does.
  const Case cases[] = {
      {"comma", ",", u','},
      {"point", ".", u'.'},
      {"arabic decimal separator", QString(QChar(0x066B)), char16_t(0x066B)},
      {"empty", "", u'.'},
      {"two characters", ",,", u'.'},
      {"NUL", QString(QChar(0)), u'.'},
      {"upper-case E", "E", u'.'},
      {"lower-case e", "e", u'.'},
      {"plus", "+", u'.'},
      {"minus", "-", u'.'},
      {"digit", "5", u'.'},
      {"arabic-indic digit", QString(QChar(0x0663)), u'.'},
      {"blank", " ", u'.'},
      {"non-breaking space", QString(QChar(0x00A0)), u'.'},
      {"lone surrogate", QString(QChar(0xD800)), u'.'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UsableSeparator(c.decimalPoint), c.expected);
  }
}

// Environment variables for one case; the rest are unset.
struct Environment {
  const char* all;      // LC_ALL
  const char* numeric;  // LC_NUMERIC
  const char* lang;     // LANG
};

void Apply(const Environment& e) {
  const std::pair<const char*, const char*> vars[] = {
      {"LC_ALL", e.all}, {"LC_NUMERIC", e.numeric}, {"LANG", e.lang}};
  for (const auto& [name, value] : vars) {
    // Null removes the variable while "" sets it to an empty value, a difference the "empty
    // LC_ALL" case needs. Handling all three on each call leaves nothing over from the case
    // before.
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
}

TEST(ReadDecimalSeparator, FollowsTheNumericLocale) {
  struct Case {
    const char* name;
    Environment environment;
    char16_t expected;
    char16_t group;
  };
  // LC_ALL decides first, then LC_NUMERIC, then LANG. With LC_ALL empty and LC_NUMERIC de_DE, the
  // German comma and group point are expected. An unknown locale gives the same pair as C.
  const Case cases[] = {
      {"LC_ALL russian", {"ru_RU.UTF-8", nullptr, nullptr}, u',', u'\u00A0'},
      {"LC_ALL C", {"C", nullptr, nullptr}, u'.', u','},
      {"LC_ALL beats LC_NUMERIC", {"C", "ru_RU.UTF-8", nullptr}, u'.', u','},
      {"LC_NUMERIC russian beats LANG", {nullptr, "ru_RU.UTF-8", "en_US.UTF-8"}, u',', u'\u00A0'},
      {"empty LC_ALL is skipped", {"", "de_DE.UTF-8", nullptr}, u',', u'.'},
      {"LANG alone", {nullptr, nullptr, "ru_RU.UTF-8"}, u',', u'\u00A0'},
      {"english", {nullptr, nullptr, "en_US.UTF-8"}, u'.', u','},
      {"nothing set", {nullptr, nullptr, nullptr}, u'.', u','},
      {"an unknown name", {"xx_YY.UTF-8", nullptr, nullptr}, u'.', u','},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Apply(c.environment);
    ReadDecimalSeparator();
    EXPECT_EQ(DecimalSeparator(), c.expected);
    EXPECT_EQ(GroupSeparator(), c.group);
  }
}

TEST(DecimalSeparatorWatcher, ALocaleChangeSwitchesTheNextConversion) {
  int argc = 1;
  char name[] = "rgr";
  char* argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);
  Apply({"C", nullptr, nullptr});
  // Declared after the application, so it is destroyed first.
  DecimalSeparatorWatcher watcher(application);
  EXPECT_EQ(qt::RealText(2.5, 15), "2.5");
  EXPECT_EQ(qt::ParseReal("2.5"), 2.5);

  Apply({"ru_RU.UTF-8", nullptr, nullptr});
  EXPECT_EQ(qt::RealText(2.5, 15), "2.5") << "no notice yet";
  QEvent notice(QEvent::LocaleChange);
  // sendEvent delivers before it returns and does not take ownership, so the event can live on the
  // stack and the next line already sees the comma.
  QCoreApplication::sendEvent(&application, &notice);
  EXPECT_EQ(qt::RealText(2.5, 15), "2,5");
  EXPECT_EQ(qt::ParseReal("2,5"), 2.5);
  // The old separator is refused after the switch, not accepted beside the new one.
  EXPECT_THROW(qt::ParseReal("2.5"), ConversionError);
}

}  // namespace
}  // namespace rgr
