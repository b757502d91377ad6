// The ten entries' labels as the window shows them, in the order a run reads them.
#pragma once

#include <array>
#include <string_view>

#include "RunRecord.h"

namespace rgr {

inline constexpr std::array<std::u16string_view, EntryCount> EntryLabels{
    u"C=",           u"D=",      u"Погрешность Eps=",   u"Число циклов Km=", u"Начальное Xn=",
    u"Шаг Dx=",      u"Кол-во зн. арг. N=", u"Начальное An=", u"Конечное Ak=", u"Шаг Da="};

}  // namespace rgr
