/*
 * Walks the line numbers run by run, writing each run as one item.
 */
#include "classwork/variants/LineList.h"

#include "classwork/variants/PaddedNumber.h"

namespace rgr {

namespace {

constexpr int kMostItems = 5;

}  // namespace

std::u16string LineList(const std::vector<int>& lines) {
  std::u16string list;
  int items = 0;
  for (std::size_t first = 0; first < lines.size(); ++items) {
    std::size_t last = first;
    while (last + 1 < lines.size() && lines[last + 1] == lines[last] + 1) ++last;
    // The second number of a pair starts the next run and counts as its own item.
    if (last == first + 1) last = first;  // "2, 3" reads better than "2–3"
    if (!list.empty()) list += u", ";
    // Checked after the comma is added: 1, 3, 5, 7, 9, 11 gives "1, 3, 5, 7, 9, …".
    if (items == kMostItems) return list + u"…";
    list += PaddedNumber(lines[first]);
    if (last > first) list += u"–" + PaddedNumber(lines[last]);
    first = last + 1;
  }
  return list;
}

}  // namespace rgr
