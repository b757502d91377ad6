/*
 * Maps the text of a header field to a column and a column back to its display name, both from one
 * table. ColumnNamed folds case, dots, blanks and look-alike letters out of the field and searches
 * a list of table names folded the same way, so the two sides meet in one spelling. That list is
 * built once and runs parallel to the table, which is how a position in it leads back to a column.
 * ColumnTitle reads the table directly and depends on the order of its rows.
 */
#include "classwork/variants/ColumnNames.h"

#include <algorithm>
#include <string>
#include <vector>

#include "classwork/variants/Fields.h"

namespace rgr {

namespace {

// One accepted spelling of a column. A column may have several rows, and adding a spelling takes
// only another row, since ColumnNamed folds whatever the table holds. The views point at string
// literals, so they stay valid for the whole run.
struct ColumnName {
  VariantColumn column;
  std::u16string_view name;
};

// The first name of each column is its title. Dots and blanks inside a name do not
// count ("Ф. И. О." is "ФИО").
constexpr ColumnName kNames[] = {
    {VariantColumn::C, u"C"},
    {VariantColumn::D, u"D"},
    {VariantColumn::D, u"Д"},
    {VariantColumn::Eps, u"Eps"},
    {VariantColumn::Eps, u"Эпс"},
    {VariantColumn::Eps, u"Епс"},
    {VariantColumn::Eps, u"ε"},
    {VariantColumn::Eps, u"Epsilon"},
    {VariantColumn::Eps, u"Эпсилон"},
    {VariantColumn::Km, u"Km"},
    {VariantColumn::Xn, u"Xn"},
    {VariantColumn::Xn, u"Хн"},
    {VariantColumn::Dx, u"Dx"},
    {VariantColumn::Dx, u"Дх"},
    {VariantColumn::N, u"N"},
    {VariantColumn::N, u"Н"},
    {VariantColumn::An, u"An"},
    {VariantColumn::An, u"Ан"},
    {VariantColumn::Ak, u"Ak"},
    {VariantColumn::Da, u"Da"},
    {VariantColumn::Da, u"Да"},
    {VariantColumn::Id, u"Вариант"},
    {VariantColumn::Id, u"№"},
    {VariantColumn::Id, u"№ варианта"},
    {VariantColumn::Id, u"Номер"},
    {VariantColumn::Id, u"Номер варианта"},
    {VariantColumn::Id, u"Вар."},
    {VariantColumn::Id, u"Вариант №"},
    {VariantColumn::Id, u"id"},
    {VariantColumn::Id, u"variant"},
    {VariantColumn::Name, u"ФИО"},
    {VariantColumn::Name, u"ФИО студента"},
    {VariantColumn::Name, u"ФИО студентки"},
    {VariantColumn::Name, u"Студент"},
    {VariantColumn::Name, u"Студентка"},
    {VariantColumn::Name, u"Студент(ка)"},
    {VariantColumn::Name, u"Фамилия"},
    {VariantColumn::Name, u"Фамилия И. О."},
    {VariantColumn::Name, u"Фамилия, имя, отчество"},
    {VariantColumn::Name, u"Выполнил"},
    {VariantColumn::Name, u"Выполнил(а)"},
    {VariantColumn::Name, u"name"},
    {VariantColumn::Name, u"student"},
    {VariantColumn::Group, u"Группа"},
    {VariantColumn::Group, u"Гр."},
    {VariantColumn::Group, u"Номер группы"},
    {VariantColumn::Group, u"group"},
    {VariantColumn::Checker, u"Проверил"},
    {VariantColumn::Checker, u"Проверил(а)"},
    {VariantColumn::Checker, u"Проверила"},
    {VariantColumn::Checker, u"Преподаватель"},
    {VariantColumn::Checker, u"checker"},
    {VariantColumn::Answer, u"Ответ"},
    {VariantColumn::Answer, u"answer"},
    {VariantColumn::Message, u"Сообщение"},
    {VariantColumn::Message, u"message"},
    {VariantColumn::Organisation, u"Организация"},
    {VariantColumn::Organisation, u"Вуз"},
    {VariantColumn::Organisation, u"Университет"},
    {VariantColumn::Organisation, u"organisation"},
    {VariantColumn::Department, u"Кафедра"},
    {VariantColumn::Department, u"department"},
    {VariantColumn::Discipline, u"Дисциплина"},
    {VariantColumn::Discipline, u"Предмет"},
    {VariantColumn::Discipline, u"discipline"},
    {VariantColumn::City, u"Город"},
    {VariantColumn::City, u"city"},
};

// Lower case for the two alphabets a header is written in, then the Cyrillic letters
// that look like Latin ones as those: "С", "Км" and "Ак" are typed for "C", "Km" and
// "Ak" on a Russian keyboard. "Н" stays itself: it looks like "H", not "N".
char16_t Folded(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c - u'A' + u'a';
  if (c >= u'А' && c <= u'Я') c = c - u'А' + u'а';
  // "Ё" lies outside the run from "А" to "Я" in Unicode, so the subtraction above does not reach
  // it.
  if (c == u'Ё') c = u'ё';
  // Runs after the lowering, so one case a letter is enough: "Х" has become "х" by now and leaves
  // as the Latin "x". Letters without a twin here stay Cyrillic, which is why "Дх" folds to "дx"
  // and needs its own row beside "Dx".
  switch (c) {
    case u'а': return u'a';
    case u'с': return u'c';
    case u'е': return u'e';
    case u'к': return u'k';
    case u'м': return u'm';
    case u'о': return u'o';
    case u'р': return u'p';
    case u'х': return u'x';
    default: return c;
  }
}

// Drops dots, spaces, tabs and no-break spaces wherever they stand, then folds what is left: "Ф.
// И. О." gives "фиo" with a Latin "o", and so does "ФИО". Other punctuation is kept, so
// "Выполнил(а)" and "Выполнил" are different names.
std::u16string Folded(std::u16string_view text) {
  std::u16string folded;
  for (const char16_t c : text)
    if (c != u'.' && c != u' ' && c != u'\t' && c != u'\u00A0') folded += Folded(c);
  return folded;
}

}  // namespace

std::optional<VariantColumn> ColumnNamed(std::u16string_view field) {
  // Built on the first call and kept. It must hold one element for each row of kNames, in the same
  // order, because the position found below is used as an index into kNames.
  static const std::vector<std::u16string> names = [] {
    std::vector<std::u16string> folded;
    for (const ColumnName& name : kNames) folded.push_back(Folded(name.name));
    return folded;
  }();
  const auto found = std::find(names.begin(), names.end(), Folded(TrimBlanks(field)));
  // A blank field, or one of dots alone, folds to an empty text; no name in the table does, so it
  // names no column.
  if (found == names.end()) return std::nullopt;
  return kNames[found - names.begin()].column;
}

std::u16string_view ColumnTitle(VariantColumn column) {
  // The first row of the column wins, so moving a column's rows changes what messages call it. The
  // column must have a row in kNames: the search result is dereferenced without a test for the
  // end.
  return std::find_if(std::begin(kNames), std::end(kNames), [column](const ColumnName& name) {
           return name.column == column;
         })->name;
}

}  // namespace rgr
