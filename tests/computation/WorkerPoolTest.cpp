// The pool behind the parallel passes: jobs back to back, each run once on every
// thread, the calling thread being thread 0, and
// every worker computing at extended precision whatever the caller's thread has set.
#include "computation/WorkerPool.h"

#include <gtest/gtest.h>

#include <time.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "computation/FpuControl.h"

namespace rgr {
namespace {

TEST(WorkerPool, EveryThreadOnceInEveryJob) {
  for (int threads : {1, 2, 3, 4}) {
    SCOPED_TRACE("threads " + std::to_string(threads));
    WorkerPool pool(threads);
    ASSERT_EQ(pool.Threads(), threads);
    std::vector<std::atomic<int>> done(std::size_t(threads) + 1);
    for (int job = 0; job < 200; ++job) {
      std::atomic<int> parts{0}, onCaller{0};
      const std::thread::id caller = std::this_thread::get_id();
      pool.OnEachThread([&](int thread) {
        ++parts;
        if (std::this_thread::get_id() == caller) {
          ++onCaller;
          EXPECT_EQ(thread, 0);
        }
        ++done[thread];
      });
      EXPECT_EQ(parts, threads);
      EXPECT_EQ(onCaller, 1);
    }
    for (int i = 0; i < threads; ++i) ASSERT_EQ(done[i], 200) << "thread " << i;
    EXPECT_EQ(done[threads], 0);
  }
}

TEST(WorkerPool, WorkersComputeAtExtendedPrecision) {
  const std::uint16_t original = x87::ControlWord();
  x87::SetControlWord((original & ~0x0F00) | 0x0200);  // 53 bits, as another library may leave it
  std::vector<std::uint16_t> seen;
  std::mutex mutex;
  {
    WorkerPool pool(3);
    pool.OnEachThread([&](int thread) {
      if (thread == 0) return;  // the caller's thread keeps the caller's setting
      std::lock_guard lock(mutex);
      seen.push_back(x87::ControlWord() & 0x0F00);
    });
  }
  x87::SetControlWord(original);
  ASSERT_EQ(seen.size(), 2u);
  for (std::uint16_t cw : seen) EXPECT_EQ(cw, 0x0300);  // 64-bit significand, round to nearest
}

// Idle workers sleep: over 200 ms between two jobs each worker's own CPU time grows by
// the brief spin after a job, far below the bound; a worker spinning all along would
// take the whole interval unless the machine were overloaded fourfold.
TEST(WorkerPool, IdleWorkersTakeNoCpu) {
  constexpr int kThreads = 4;
  WorkerPool pool(kThreads);
  std::vector<std::chrono::nanoseconds> first(kThreads), second(kThreads);
  auto cpuTimes = [](std::vector<std::chrono::nanoseconds>& into) {
    return [&into](int thread) {
      timespec t{};
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
      into[thread] = std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    };
  };
  pool.OnEachThread(cpuTimes(first));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  pool.OnEachThread(cpuTimes(second));
  for (int thread = 1; thread < kThreads; ++thread)
    EXPECT_LT(second[thread] - first[thread], std::chrono::milliseconds(50)) << "thread " << thread;
}

}  // namespace
}  // namespace rgr
