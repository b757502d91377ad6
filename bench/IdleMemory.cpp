// The resident size of a process that runs Integrate with Km = 24 on [0, 1]: before the
// run, right after it, and 5 s after its end, with the store of pass values released as
// the window releases it (PassValues::ReleaseIdleStore, called again after the time it
// returns).
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "computation/Integral.h"
#include "computation/PassValues.h"

namespace {

double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  return -1;
}

}  // namespace

int main() {
  std::printf("before the run:     %7.1f MiB\n", ResidentMiB());
  double I = 0;
  int NotFound = 0, FoundPass = 0;
  rgr::Integrate(24, I, NotFound, 0, 1, 0, FoundPass);
  const auto end = std::chrono::steady_clock::now();
  std::printf("right after it:     %7.1f MiB\n", ResidentMiB());
  for (auto left = rgr::PassValues::ReleaseIdleStore(); left.count() > 0; left = rgr::PassValues::ReleaseIdleStore())
    std::this_thread::sleep_for(left);
  std::this_thread::sleep_until(end + std::chrono::seconds(5));
  std::printf("5 s after its end:  %7.1f MiB\n", ResidentMiB());
}
