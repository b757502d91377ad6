// The names a header may give a column: both alphabets, any case, and the look-alike
// letters a Russian keyboard types, but no name that could mean two columns.
#include "variants/ColumnNames.h"

#include <gtest/gtest.h>

#include <string>

namespace rgr {
namespace {

// Runs a table of header texts through ColumnNamed and compares each answer with the expected
// column, then feeds the title of each column back into it. The table pins chosen spellings,
// refusals included, while the loop at the end goes over the column values themselves, so a title
// reworded without its reading fails there even if no row mentions it.
struct NameCase {
  // Becomes part of the generated test's name, so it must be unique in the table and hold only
  // ASCII letters, digits and underscores.
  const char* name;
  std::u16string field;
  // nullopt marks a text that must name no column.
  std::optional<VariantColumn> column;
};

class ColumnNamedTest : public testing::TestWithParam<NameCase> {};

TEST_P(ColumnNamedTest, IsThisColumn) { EXPECT_EQ(ColumnNamed(GetParam().field), GetParam().column); }

// Latin "K" with Cyrillic "м" still reads as Km, but Latin "H" is refused although Cyrillic "н"
// names N. Blanks around "№" are ignored, while blanks alone name nothing.
INSTANTIATE_TEST_SUITE_P(
    ColumnNames, ColumnNamedTest,
    testing::Values(NameCase{"latin_c", u"c", VariantColumn::C}, NameCase{"cyrillic_es", u"С", VariantColumn::C},
                    NameCase{"cyrillic_de", u"д", VariantColumn::D}, NameCase{"eps_upper", u"EPS", VariantColumn::Eps},
                    NameCase{"eps_cyrillic_e", u"Епс", VariantColumn::Eps},
                    NameCase{"eps_cyrillic_e_latin_rest", u"Еps", VariantColumn::Eps},
                    NameCase{"epsilon_cyrillic", u"ЭПСИЛОН", VariantColumn::Eps},
                    NameCase{"km_cyrillic", u"км", VariantColumn::Km},
                    NameCase{"km_half_cyrillic", u"Kм", VariantColumn::Km},
                    NameCase{"xn_cyrillic", u"ХН", VariantColumn::Xn},
                    NameCase{"xn_latin_x_cyrillic_en", u"Xн", VariantColumn::Xn},
                    NameCase{"dx_cyrillic", u"Дх", VariantColumn::Dx}, NameCase{"n_cyrillic", u"н", VariantColumn::N},
                    NameCase{"an_cyrillic", u"АН", VariantColumn::An}, NameCase{"ak_cyrillic", u"ак", VariantColumn::Ak},
                    NameCase{"da_cyrillic", u"ДА", VariantColumn::Da},
                    NameCase{"id_number_sign", u" № ", VariantColumn::Id},
                    NameCase{"id_upper", u"ID", VariantColumn::Id},
                    NameCase{"variant_cyrillic", u"вариант", VariantColumn::Id},
                    NameCase{"name_fio", u"фио", VariantColumn::Name},
                    NameCase{"name_student", u"Student", VariantColumn::Name},
                    NameCase{"answer", u"ОТВЕТ", VariantColumn::Answer},
                    NameCase{"message", u"Message", VariantColumn::Message},
                    NameCase{"latin_h_is_not_n", u"H", std::nullopt},
                    NameCase{"cyrillic_en_latin_a_is_not_an", u"нa", std::nullopt},
                    NameCase{"part_of_a_name", u"Ep", std::nullopt}, NameCase{"blank", u"  ", std::nullopt},
                    NameCase{"group", u"Группа", std::nullopt}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST(ColumnNames, EachTitleNamesItsOwnColumn) {
  // Relies on the values running from 0 without gaps and on Message being the last: a column added
  // after it would go untested.
  for (int column = 0; column <= int(VariantColumn::Message); ++column) {
    // EXPECT_EQ lets the loop go on, so each failure has to carry its column's number.
    SCOPED_TRACE(column);
    EXPECT_EQ(ColumnNamed(ColumnTitle(VariantColumn(column))), VariantColumn(column));
  }
}

}  // namespace
}  // namespace rgr
