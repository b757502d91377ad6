// Every column a class file may have, in one table: the ten entries, the variant's
// number and the student, the answer to check and a message, and the fields of the
// report's title page. The header reader, the variant's fields and the student's title
// block are all taken from it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "classwork/variants/VariantsFile.h"

namespace rgr {

struct ClassColumn {
  enum Kind {
    Entry,   // one of the ten, in Variant::entries
    Label,   // what names the variant: its number, the student
    Check,   // what is judged: the answer, the message
    Title,   // a title-page field for the student's report
  } kind;
  VariantColumn column;
  std::u16string_view title;       // the first of its names, as messages call it
  std::u16string_view spellings;   // the other names a header may give it, "|" between
  std::u16string Variant::*field;  // where a variant keeps it; null for an entry
  std::string_view titleKey;       // the report's title-page field it fills (TitleBlock.h); empty: none
};

// Dots and blanks inside a name do not count ("Ф. И. О." is "ФИО"), nor case.
inline constexpr std::array<ClassColumn, kVariantColumns> kClassColumns{{
    {ClassColumn::Entry, VariantColumn::C, Entries[kC].name, u"", nullptr, ""},
    {ClassColumn::Entry, VariantColumn::D, Entries[kD].name, u"Д", nullptr, ""},
    {ClassColumn::Entry, VariantColumn::Eps, Entries[kEps].name, u"Эпс|Епс|ε|Epsilon|Эпсилон", nullptr, ""},
    {ClassColumn::Entry, VariantColumn::Km, Entries[kKm].name, u"", nullptr, ""},
    {ClassColumn::Entry, VariantColumn::Xn, Entries[kXn].name, u"Хн", nullptr, ""},
    {ClassColumn::Entry, VariantColumn::Dx, Entries[kDx].name, u"Дх", nullptr, ""},
    {ClassColumn::Entry, VariantColumn::N, Entries[kN].name, u"Н", nullptr, ""},
    {ClassColumn::Entry, VariantColumn::An, Entries[kAn].name, u"Ан", nullptr, ""},
    {ClassColumn::Entry, VariantColumn::Ak, Entries[kAk].name, u"", nullptr, ""},
    {ClassColumn::Entry, VariantColumn::Da, Entries[kDa].name, u"Да", nullptr, ""},
    {ClassColumn::Label, VariantColumn::Id, u"Вариант",
     u"№|№ варианта|Номер|Номер варианта|Вар.|Вариант №|id|variant", &Variant::id, "variant"},
    {ClassColumn::Label, VariantColumn::Name, u"ФИО",
     u"ФИО студента|ФИО студентки|Студент|Студентка|Студент(ка)|Фамилия|Фамилия И. О.|Фамилия, имя, отчество|"
     u"Выполнил|Выполнил(а)|name|student",
     &Variant::name, "author"},
    {ClassColumn::Title, VariantColumn::Group, u"Группа", u"Гр.|Номер группы|group", &Variant::group, "group"},
    {ClassColumn::Title, VariantColumn::Checker, u"Проверил", u"Проверил(а)|Проверила|Преподаватель|checker",
     &Variant::checker, "checker"},
    {ClassColumn::Check, VariantColumn::Answer, u"Ответ", u"answer", &Variant::answer, ""},
    {ClassColumn::Check, VariantColumn::Message, u"Сообщение", u"message", &Variant::message, ""},
    {ClassColumn::Title, VariantColumn::Organisation, u"Организация", u"Вуз|Университет|organisation",
     &Variant::organisation, "organisation"},
    {ClassColumn::Title, VariantColumn::Department, u"Кафедра", u"department", &Variant::department, "department"},
    {ClassColumn::Title, VariantColumn::Discipline, u"Дисциплина", u"Предмет|discipline", &Variant::discipline,
     "discipline"},
    {ClassColumn::Title, VariantColumn::City, u"Город", u"city", &Variant::city, "city"},
}};

static_assert([] {
  for (std::size_t i = 0; i < kClassColumns.size(); ++i)
    if (kClassColumns[i].column != VariantColumn(i)) return false;
  return true;
}(), "the table stands in the columns' order");

inline constexpr const ClassColumn& ColumnOf(VariantColumn column) { return kClassColumns[std::size_t(column)]; }

}  // namespace rgr
