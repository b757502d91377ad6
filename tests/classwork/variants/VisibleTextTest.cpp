// A name as a terminal or a window's line shows it: whatever would move the cursor,
// colour the text or turn it around is there to be seen instead.
#include "classwork/variants/VisibleText.h"

#include <gtest/gtest.h>

#include <string>

namespace rgr {
namespace {

// The name ends up in the test's name through the lambda at the end of the list, so it takes only
// letters, digits and underscores and may not be repeated.
struct VisibleCase {
  const char* name;
  // A string and not a pointer, so that "nul" can hold U+0000: it is built with length 3, or the
  // text would end after "a".
  std::u16string text, visible;
};

class VisibleTextTest : public testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleTextTest, ShowsThis) { EXPECT_EQ(VisibleText(GetParam().text), GetParam().visible); }

// A control below 0x20 that is no line break is shown as 0x2400 plus its code, so escape, 0x1B,
// gives U+241B; delete, 0x7F, has its own sign, U+2421. C1 and bidirectional controls are spelled
// out as <U+009B>. A line break becomes U+23CE with a blank on each side: CRLF is one break, but
// LF CR is two, hence the two blanks between their signs. The neighbours case guards the edges of
// these ranges, where U+2065 and U+206A must pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    VisibleText, VisibleTextTest,
    testing::Values(
        VisibleCase{"plain_name", u"Иванова А. Б.", u"Иванова А. Б."},
        VisibleCase{"empty", u"", u""},
        VisibleCase{"nul", std::u16string(u"a\0b", 3), u"a\u2400b"},
        VisibleCase{"tab", u"a\tb", u"a\u2409b"},
        VisibleCase{"colour_by_escape", u"\x1B[31mИванова\x1B[0m", u"\u241B[31mИванова\u241B[0m"},
        VisibleCase{"bell_and_backspace", u"a\x07\x08", u"a\u2407\u2408"},
        VisibleCase{"vertical_tab_and_form_feed", u"a\x0B\x0C", u"a\u240B\u240C"},
        VisibleCase{"unit_separator", u"\x1F", u"\u241F"},
        VisibleCase{"delete", u"a\x7F", u"a\u2421"},
        VisibleCase{"c1_escape_sequence_introducer", u"a\u009B31m", u"a<U+009B>31m"},
        VisibleCase{"c1_first_and_last", u"\u0080\u009F", u"<U+0080><U+009F>"},
        VisibleCase{"next_line", u"a\u0085b", u"a<U+0085>b"},
        VisibleCase{"line_feed", u"Иванова\nАнна", u"Иванова \u23CE Анна"},
        VisibleCase{"carriage_return", u"Иванова\rАнна", u"Иванова \u23CE Анна"},
        VisibleCase{"crlf_is_one_break", u"Иванова\r\nАнна", u"Иванова \u23CE Анна"},
        VisibleCase{"lf_cr_are_two", u"a\n\rb", u"a \u23CE  \u23CE b"},
        VisibleCase{"line_and_paragraph_separators", u"a\u2028b\u2029c", u"a \u23CE b \u23CE c"},
        VisibleCase{"right_to_left_override", u"Иванов\u202Efdp.exe", u"Иванов<U+202E>fdp.exe"},
        VisibleCase{"every_bidirectional_control",
                    u"\u061C\u200E\u200F\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069",
                    u"<U+061C><U+200E><U+200F><U+202A><U+202B><U+202C><U+202D><U+202E><U+2066><U+2067><U+2068>"
                    u"<U+2069>"},
        VisibleCase{"neighbours_of_the_controls_kept", u" ~\u00A0\u200D\u2029x\u202F\u2065\u206A",
                    u" ~\u00A0\u200D \u23CE x\u202F\u2065\u206A"},
        VisibleCase{"surrogate_pair_kept", u"😀", u"😀"},
        VisibleCase{"control_pictures_themselves_kept", u"\u241B", u"\u241B"}),
    [](const testing::TestParamInfo<VisibleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rgr
