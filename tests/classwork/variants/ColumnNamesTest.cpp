// The names a header may give a column: both alphabets, any case, and the look-alike
// letters a Russian keyboard types, but no name that could mean two columns.
#include "classwork/variants/ColumnNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rgr {
namespace {

struct Spellings {
  const char* name;
  std::optional<VariantColumn> column;
  std::vector<std::u16string> fields;
};

class ColumnNamedTest : public testing::TestWithParam<Spellings> {};

TEST_P(ColumnNamedTest, EachSpellingIsThisColumn) {
  for (const std::u16string& field : GetParam().fields) {
    SCOPED_TRACE(testing::PrintToString(field));
    EXPECT_EQ(ColumnNamed(field), GetParam().column);
  }
}

using enum VariantColumn;

// Mixed alphabets: "Еps" and "Kм" start with a Cyrillic and a Latin letter, "Xн" with a
// Latin one; "Eрs" and "Epsilоn" have a Cyrillic "р" and "о" inside; "нa" ends with a
// Latin letter.
INSTANTIATE_TEST_SUITE_P(
    ColumnNames, ColumnNamedTest,
    testing::Values(Spellings{"C", C, {u"c", u"С", u"с"}}, Spellings{"D", D, {u"д", u"D"}},
                    Spellings{"Eps", Eps, {u"EPS", u"Епс", u"Еps", u"эпс", u"ЭПСИЛОН", u"epsilon", u"Eрs", u"Epsilоn", u"ε"}},
                    Spellings{"Km", Km, {u"км", u"Kм", u"KM"}}, Spellings{"Xn", Xn, {u"ХН", u"Xн", u"xn"}},
                    Spellings{"Dx", Dx, {u"Дх", u"dX"}}, Spellings{"N", N, {u"н", u"n"}},
                    Spellings{"An", An, {u"АН", u"Aн", u"an"}}, Spellings{"Ak", Ak, {u"ак", u"Аk", u"AK"}},
                    Spellings{"Da", Da, {u"ДА", u"Да", u"da"}},
                    Spellings{"Id", Id, {u" № ", u"ID", u"вариант", u"Variant", u"номер", u"Номер варианта", u"№ варианта", u"Вар."}},
                    Spellings{"Name", Name, {u"фио", u"Student", u"студент", u"ФАМИЛИЯ", u"name", u"Ф.И.О.", u"Ф. И. О.",
                                             u"ФИО студента", u"Студент(ка)", u"Фамилия И.О."}},
                    Spellings{"Group", Group, {u"Группа", u"гр.", u"ГРУППА"}},
                    Spellings{"Checker", Checker, {u"Проверил", u"Проверил(а)", u"проверила", u"Преподаватель"}},
                    Spellings{"Answer", Answer, {u"ОТВЕТ", u"Answer"}},
                    Spellings{"Message", Message, {u"Message", u"сообщение"}},
                    Spellings{"Organisation", Organisation, {u"Организация", u"ВУЗ", u"университет"}},
                    Spellings{"Department", Department, {u"Кафедра", u" кафедра "}},
                    Spellings{"Discipline", Discipline, {u"Дисциплина", u"предмет"}},
                    Spellings{"City", City, {u"Город", u"город"}},
                    Spellings{"none", std::nullopt, {u"H", u"нa", u"Ep", u"  ", u"", u"Группы", u"Оценка", u"C D E"}}),
    [](const testing::TestParamInfo<Spellings>& info) { return std::string(info.param.name); });

TEST(ColumnNames, EachTitleNamesItsOwnColumn) {
  for (int column = 0; column < kVariantColumns; ++column) {
    SCOPED_TRACE(column);
    EXPECT_EQ(ColumnNamed(ColumnTitle(VariantColumn(column))), VariantColumn(column));
  }
}

}  // namespace
}  // namespace rgr
