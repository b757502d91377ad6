// The large block of pass values a run leaves behind, kept for the next run and given
// back to the kernel once the program has been idle for kIdle. Fresh memory costs a
// run a page fault a page, a good share of a quick run on a virtual machine; a kept
// block counts as resident for as long as it is kept. Two seconds cover a run repeated
// at once (a second press of the button, the next variant of a batch) and still bring
// an idle program back to its size within five.
#pragma once

#include <chrono>
#include <cstddef>

namespace rgr {

inline constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Memory mapped for pass values, a whole number of huge pages, aligned to one.
struct Block {
  void* data = nullptr;
  std::size_t bytes = 0;

  static Block Map(std::size_t bytes);  // throws std::bad_alloc
  void Unmap();
};

class SpareStore {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kIdle = std::chrono::seconds(2);

  SpareStore() = default;
  SpareStore(const SpareStore&) = delete;
  SpareStore& operator=(const SpareStore&) = delete;
  ~SpareStore() { kept_.Unmap(); }

  // The kept block if it holds `bytes`, which is then no longer kept; else none.
  Block Take(std::size_t bytes);
  // Keeps `block` as of `now`, giving back whichever of it and the kept one is smaller.
  void Keep(Block block, Clock::time_point now);
  // Gives the kept block back if it has been kept for kIdle by `now`. Returns how long
  // until it would be, or zero when nothing is kept any more.
  Clock::duration Release(Clock::time_point now);
  std::size_t KeptBytes() const { return kept_.bytes; }

 private:
  Block kept_;
  Clock::time_point since_;
};

}  // namespace rgr
