// A wait for another thread's progress: a few pauses first, which cost least when the
// other thread is running and about to deliver, then yielding the core at every check,
// so that a thread whose core is shared (with another process, or with more threads
// than cores) hands it to the one it waits for instead of spinning out its time slice.
#pragma once

#include <thread>

namespace rgr {

class Backoff {
 public:
  void Wait() {
    if (pauses_ < kPauses) {
      ++pauses_;
      __builtin_ia32_pause();
    } else {
      std::this_thread::yield();
    }
  }
  void Reset() { pauses_ = 0; }

 private:
  static constexpr int kPauses = 64;
  int pauses_ = 0;
};

}  // namespace rgr
