// The main window's caption.
#pragma once

#include <string_view>

namespace rgr {

inline constexpr std::u16string_view WindowCaption = u"РГР: Вычисление таблицы значений функции. Дормикан";

}  // namespace rgr
