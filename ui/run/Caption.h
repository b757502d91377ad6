// The main window's caption, which its reports carry as their title.
#pragma once

#include <string_view>

namespace rgr {

inline constexpr std::u16string_view WindowCaption = u"РГР: Вычисление таблицы значений функции. Дормикан";

}  // namespace rgr
