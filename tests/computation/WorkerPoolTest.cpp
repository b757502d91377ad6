// The pool behind the parallel passes: jobs back to back, each split into consecutive
// ranges that cover every index exactly once, the calling thread taking one, and
// every worker computing at extended precision whatever the caller's thread has set.
#include "WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FpuControl.h"

namespace rgr {
namespace {

TEST(WorkerPool, EveryIndexOnceInEveryJob) {
  for (int threads : {1, 2, 3, 4}) {
    WorkerPool pool(threads);
    ASSERT_EQ(pool.Threads(), threads);
    for (int n : {0, 1, 5, 1000}) {
      SCOPED_TRACE("threads " + std::to_string(threads) + ", n " + std::to_string(n));
      std::vector<std::atomic<int>> done(std::size_t(n) + 1);
      for (int job = 0; job < 200; ++job) {
        std::atomic<int> parts{0}, onCaller{0};
        const std::thread::id caller = std::this_thread::get_id();
        pool.Run(n, [&](int b, int e) {
          ++parts;
          if (std::this_thread::get_id() == caller) ++onCaller;
          for (int i = b; i < e; ++i) ++done[i];
        });
        EXPECT_EQ(parts, threads);
        EXPECT_EQ(onCaller, 1);
      }
      for (int i = 0; i < n; ++i) ASSERT_EQ(done[i], 200) << "index " << i;
      EXPECT_EQ(done[n], 0);
    }
  }
}

TEST(WorkerPool, WorkersComputeAtExtendedPrecision) {
  const std::uint16_t original = x87::ControlWord();
  x87::SetControlWord((original & ~0x0F00) | 0x0200);  // 53 bits, as another library may leave it
  std::vector<std::uint16_t> seen;
  std::mutex mutex;
  {
    WorkerPool pool(3);
    pool.Run(3, [&](int b, int) {
      if (b == 0) return;  // the caller's thread keeps the caller's setting
      std::lock_guard lock(mutex);
      seen.push_back(x87::ControlWord() & 0x0F00);
    });
  }
  x87::SetControlWord(original);
  ASSERT_EQ(seen.size(), 2u);
  for (std::uint16_t cw : seen) EXPECT_EQ(cw, 0x0300);  // 64-bit significand, round to nearest
}

}  // namespace
}  // namespace rgr
