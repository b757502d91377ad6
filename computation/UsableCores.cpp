#include "UsableCores.h"

#ifdef _WIN32
#include <windows.h>

#include <bit>
#else
#include <sched.h>
#endif

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace rgr {

namespace {

// Parses a whole non-negative decimal field; nothing for anything else.
std::optional<long long> Number(std::string_view field) {
  long long value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size() || value < 0) return std::nullopt;
  return value;
}

#ifdef _WIN32

// The processors of the process's affinity mask (in its processor group); a job
// object's CPU rate is not read.
int AffinityCores() {
  DWORD_PTR process = 0, system = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0) return std::popcount(process);
  return std::max(1, int(std::thread::hardware_concurrency()));
}

std::optional<int> QuotaCores() { return std::nullopt; }

#else

const std::filesystem::path kCgroupRoot = "/sys/fs/cgroup";

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int AffinityCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1, int(std::thread::hardware_concurrency()));
}

// The process's cgroup v2 directory below the root: the "0::" line of /proc/self/cgroup.
std::optional<std::filesystem::path> OwnCgroup() {
  std::istringstream lines(FileText("/proc/self/cgroup"));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("0::/", 0) == 0) return std::filesystem::path(line.substr(4));
  }
  return std::nullopt;
}

// The tightest quota on the way from the process's cgroup up to the root, whose own
// file is the container's quota where the container has a cgroup namespace.
std::optional<int> QuotaCores() {
  std::optional<int> tightest = CoresOfCpuMax(FileText(kCgroupRoot / "cpu.max"));
  const std::optional<std::filesystem::path> own = OwnCgroup();
  for (std::filesystem::path dir = own.value_or(""); dir.has_filename(); dir = dir.parent_path()) {
    const std::optional<int> cores = CoresOfCpuMax(FileText(kCgroupRoot / dir / "cpu.max"));
    if (cores && (!tightest || *cores < *tightest)) tightest = cores;
  }
  return tightest;
}

#endif

}  // namespace

std::optional<int> CoresOfCpuMax(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  const std::size_t space = text.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const std::optional<long long> quota = Number(text.substr(0, space));
  const std::optional<long long> period = Number(text.substr(space + 1));
  if (!quota || !period || *period == 0) return std::nullopt;
  return int(std::max(1LL, (*quota + *period - 1) / *period));
}

int UsableCores() {
  const int affinity = AffinityCores();
  const std::optional<int> quota = QuotaCores();
  return quota ? std::min(affinity, *quota) : affinity;
}

}  // namespace rgr
