// The smallest block of rows and columns holding every selected cell, as a rectangle
// of columns (x) and rows (y); empty for no selection.
#pragma once

#include <QModelIndexList>
#include <QRect>
#include <algorithm>

namespace rgr {

inline QRect SelectionBounds(const QModelIndexList& selected) {
  if (selected.isEmpty()) return {};
  int top = selected.front().row(), bottom = top, left = selected.front().column(), right = left;
  for (const QModelIndex& i : selected) {
    top = std::min(top, i.row());
    bottom = std::max(bottom, i.row());
    left = std::min(left, i.column());
    right = std::max(right, i.column());
  }
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace rgr
