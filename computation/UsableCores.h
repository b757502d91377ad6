// How many threads the process can keep busy at once: the CPUs its affinity mask
// (taken on the calling thread) allows, lowered to the cgroup v2 CPU quota where one
// is set on the process's cgroup or an ancestor, a fractional quota rounded up. It
// misleads where the quota is shared with other busy processes of the cgroup, where the
// mask or quota changes after it is read, and under cgroup v1, which it does not read.
#pragma once

#include <optional>
#include <string_view>

namespace rgr {

int UsableCores();

// The cores a cpu.max text ("quota period") allows, rounded up and at least 1;
// nothing when there is no quota ("max ...") or the text is not one.
std::optional<int> CoresOfCpuMax(std::string_view text);

}  // namespace rgr
