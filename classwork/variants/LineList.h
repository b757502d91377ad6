// Line numbers as a message lists them.
#pragma once

#include <string>
#include <vector>

namespace rgr {

// Increasing `lines` as "5", "2, 3, 5–9": runs of three or more as ranges, and past a
// handful of items "…", so that a class merged from two files is told in one short note.
std::u16string LineList(const std::vector<int>& lines);

}  // namespace rgr
