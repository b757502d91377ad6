// The cores a run is sized to: those the affinity mask allows, within the cgroup's quota.
#include "computation/UsableCores.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace rgr {
namespace {

// Pid 0 asks for the calling thread's own mask. The CPUs come out in ascending order. If the call
// fails, the set stays as zeroed and the list is empty, which the test below stops on.
std::vector<int> AllowedCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  EXPECT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
  std::vector<int> cpus;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &set)) cpus.push_back(cpu);
  return cpus;
}

// UsableCores on a thread of its own held to `cpus`, so that this thread's mask stays.
int UsableCoresOn(const std::vector<int>& cpus) {
  int cores = 0;
  // ASSERT_EQ returns from the function it stands in, which must return void: here that is the
  // lambda. If the mask cannot be set, cores stays 0, a count no expectation below accepts. The
  // join comes before cores is read, so the two threads never touch it at once.
  std::thread([&] {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu : cpus) CPU_SET(cpu, &set);
    ASSERT_EQ(pthread_setaffinity_np(pthread_self(), sizeof set, &set), 0);
    cores = UsableCores();
  }).join();
  return cores;
}

TEST(UsableCores, FollowsTheAffinityMask) {
  const std::vector<int> allowed = AllowedCpus();
  ASSERT_FALSE(allowed.empty());
  EXPECT_LE(UsableCores(), int(allowed.size()));
  EXPECT_GE(UsableCores(), 1);
  EXPECT_EQ(UsableCoresOn({allowed.back()}), 1);
  // The checks above hold on a single CPU too; only the pair below needs two.
  if (allowed.size() < 2) GTEST_SKIP() << "one CPU allowed";
  // A quota below two cores would show in the unrestricted count as well.
  EXPECT_EQ(UsableCoresOn({allowed[0], allowed[1]}), std::min(2, UsableCores()));
}

// In `cores`, nullopt means that the text sets no limit, whether it says max or cannot be read as
// exactly two numbers with a nonzero period.
struct CpuMaxCase {
  const char* name;
  const char* text;
  std::optional<int> cores;
};

class CpuMax : public testing::TestWithParam<CpuMaxCase> {};

TEST_P(CpuMax, Cores) { EXPECT_EQ(CoresOfCpuMax(GetParam().text), GetParam().cores); }

// The count is quota over period rounded up, and at least 1: 150000 / 100000 = 1.5 gives 2, 250000
// / 50000 gives 5, and a quota of 0 still gives 1. Each name becomes part of a test's name, so it
// must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Texts, CpuMax,
    testing::Values(CpuMaxCase{"NoQuota", "max 100000\n", std::nullopt},
                    CpuMaxCase{"NoQuotaNoNewline", "max 100000", std::nullopt},
                    CpuMaxCase{"OneAndAHalfRoundsUp", "150000 100000\n", 2},
                    CpuMaxCase{"HalfIsOne", "50000 100000\n", 1},
                    CpuMaxCase{"ExactlyOne", "100000 100000\n", 1},
                    CpuMaxCase{"JustOverOne", "100001 100000\n", 2},
                    CpuMaxCase{"ExactlyFour", "400000 100000", 4},
                    CpuMaxCase{"TinyIsOne", "1 100000", 1},
                    CpuMaxCase{"ZeroIsOne", "0 100000", 1},
                    CpuMaxCase{"OtherPeriod", "250000 50000\n", 5},
                    CpuMaxCase{"Empty", "", std::nullopt},
                    CpuMaxCase{"Garbage", "garbage", std::nullopt},
                    CpuMaxCase{"QuotaOnly", "150000\n", std::nullopt},
                    CpuMaxCase{"ZeroPeriod", "150000 0", std::nullopt},
                    CpuMaxCase{"NegativeQuota", "-1 100000", std::nullopt},
                    CpuMaxCase{"TrailingField", "150000 100000 7", std::nullopt},
                    CpuMaxCase{"DigitsThenLetters", "12abc 100000", std::nullopt}),
    [](const testing::TestParamInfo<CpuMaxCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rgr
