// The labels of the ten entry fields, in the window's order, as the window shows them.
#pragma once

#include <QStringList>

namespace rgr {

inline QStringList EntryLabels() {
  return {"C=", "D=", "Погрешность Eps=", "Число циклов Km=", "Начальное Xn=", "Шаг Dx=", "Кол-во зн. арг. N=",
          "Начальное An=", "Конечное Ak=", "Шаг Da="};
}

}  // namespace rgr
