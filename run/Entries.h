// The window's ten entries in the order a run reads them: each one's short name (the
// columns of variants files and summaries), its label beside its field in the window,
// and whether it is read as an integer. Every view that names an entry takes it here.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rgr {

struct Entry {
  std::u16string_view name, label;
  bool integer;
};

// Indices into Entries and into a run's entry texts.
enum EntryIndex { kC, kD, kEps, kKm, kXn, kDx, kN, kAn, kAk, kDa };

inline constexpr std::array<Entry, 10> Entries{{{u"C", u"C=", false},
                                                {u"D", u"D=", false},
                                                {u"Eps", u"Погрешность Eps=", false},
                                                {u"Km", u"Число циклов Km=", true},
                                                {u"Xn", u"Начальное Xn=", false},
                                                {u"Dx", u"Шаг Dx=", false},
                                                {u"N", u"Кол-во зн. арг. N=", true},
                                                {u"An", u"Начальное An=", false},
                                                {u"Ak", u"Конечное Ak=", false},
                                                {u"Da", u"Шаг Da=", false}}};
inline constexpr int EntryCount = int(Entries.size());
static_assert(kDa == EntryCount - 1);

using EntryTexts = std::array<std::u16string, EntryCount>;

}  // namespace rgr
