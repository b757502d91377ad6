// What the window of the passes shows in its table, a column at a time, one text a row
// down to the last pass shown.
#pragma once

#include <QStringList>

#include "computation/Trapezoid.h"
#include "ui/passes/PassTable.h"
#include "ui/passes/PassesWindow.h"

inline QStringList PassColumn(const rgr::PassesWindow* w, int column) {
  QStringList texts;
  for (int r = 1; r <= rgr::MaxPasses && !w->Table()->Cell(0, r).isEmpty(); ++r) texts << w->Table()->Cell(column, r);
  return texts;
}
