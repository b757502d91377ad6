// The store a run leaves goes to the next run that comes soon enough, and back to the
// kernel once the program has been idle for kIdle; the clock is the test's.
#include "computation/SpareStore.h"

#include <gtest/gtest.h>

#include <cstring>

namespace rgr {
namespace {

using std::chrono::milliseconds;
using Clock = SpareStore::Clock;

constexpr std::size_t kMiB = std::size_t{1} << 20;
const Clock::time_point t0{};

TEST(SpareStore, ARunSoonAfterTakesTheKeptBlock) {
  SpareStore store;
  Block block = Block::Map(5 * kMiB);
  ASSERT_EQ(block.bytes, 6 * kMiB);  // whole huge pages
  std::memset(block.data, 1, block.bytes);
  void* const data = block.data;
  store.Keep(block, t0);
  EXPECT_EQ(store.Release(t0 + milliseconds(1500)), milliseconds(500));
  EXPECT_EQ(store.Take(8 * kMiB).data, nullptr);  // too small: a fresh block it is
  const Block again = store.Take(4 * kMiB);
  EXPECT_EQ(again.data, data);
  EXPECT_EQ(store.KeptBytes(), 0u);
  EXPECT_EQ(store.Release(t0 + milliseconds(5000)), Clock::duration::zero());
  store.Keep(again, t0 + milliseconds(5000));
  EXPECT_EQ(store.KeptBytes(), 6 * kMiB);
}

TEST(SpareStore, IdleForTwoSecondsGivesItBack) {
  struct Case {
    const char* name;
    milliseconds keptAt, lookedAt;
    bool given;
  };
  const Case cases[] = {
      {"at once", milliseconds(0), milliseconds(0), false},
      {"just before", milliseconds(0), milliseconds(1999), false},
      {"at two seconds", milliseconds(0), milliseconds(2000), true},
      {"long after", milliseconds(0), milliseconds(60000), true},
      {"a later run restarts the wait", milliseconds(1500), milliseconds(2500), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpareStore store;
    store.Keep(Block::Map(2 * kMiB), t0);
    if (c.keptAt > milliseconds(0)) store.Keep(store.Take(2 * kMiB), t0 + c.keptAt);
    const Clock::duration left = store.Release(t0 + c.lookedAt);
    EXPECT_EQ(store.KeptBytes() == 0, c.given);
    EXPECT_EQ(left == Clock::duration::zero(), c.given);
  }
}

TEST(SpareStore, TheLargerBlockIsKept) {
  SpareStore store;
  store.Keep(Block::Map(8 * kMiB), t0);
  store.Keep(Block::Map(2 * kMiB), t0 + milliseconds(1000));
  EXPECT_EQ(store.KeptBytes(), 8 * kMiB);
  // Kept as of the later run.
  EXPECT_EQ(store.Release(t0 + milliseconds(2500)), milliseconds(500));
  store.Keep(Block::Map(10 * kMiB), t0 + milliseconds(3000));
  EXPECT_EQ(store.KeptBytes(), 10 * kMiB);
}

}  // namespace
}  // namespace rgr
