// What a report's title page says of where and by whom the work is done: the
// organisation (university), its department and the discipline at the top; who did the
// work, the group, the variant and who checks it in the block; the city above the year
// at the foot. A field of the block left empty is printed as a line to fill in by hand;
// one of the top or the foot is left out.
#pragma once

#include <QString>

namespace rgr {

struct TitleBlock {
  QString author, group, variant, checker;
  QString organisation, department, discipline, city;

  bool operator==(const TitleBlock&) const = default;
};

// Each field as the dialog asks for it, in its order, and as settings keep it.
struct TitleField {
  const char* label;
  const char* key;
  QString TitleBlock::*member;
};
inline constexpr TitleField kTitleFields[] = {
    {"Организация (вуз):", "organisation", &TitleBlock::organisation},
    {"Кафедра:", "department", &TitleBlock::department},
    {"Дисциплина:", "discipline", &TitleBlock::discipline},
    {"Выполнил(а):", "author", &TitleBlock::author},
    {"Группа:", "group", &TitleBlock::group},
    {"Вариант:", "variant", &TitleBlock::variant},
    {"Проверил(а):", "checker", &TitleBlock::checker},
    {"Город:", "city", &TitleBlock::city},
};

}  // namespace rgr
