// A grid's rows cut after the last row and the last column that hold any text: the part
// of a grid that a copy, a file or a report needs. Rows are equally long; the texts are
// std::u16string or QString alike.
#pragma once

#include <algorithm>
#include <cstddef>

namespace rgr {

template <class Rows>
Rows TrimmedGrid(Rows rows) {
  std::size_t cols = 0, used = 0;
  for (std::size_t r = 0; r < std::size_t(rows.size()); ++r)
    for (std::size_t c = 0; c < std::size_t(rows[r].size()); ++c)
      if (rows[r][c].size() > 0) {
        cols = std::max(cols, c + 1);
        used = r + 1;
      }
  rows.resize(used);
  for (auto& row : rows) row.resize(cols);
  return rows;
}

}  // namespace rgr
