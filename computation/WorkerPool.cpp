#include "WorkerPool.h"

#include <utility>

#include "FpuControl.h"

namespace rgr {

namespace {

constexpr int kSpins = 1 << 14;

// The share of [0, n) that part `index` of `parts` takes.
std::pair<int, int> Share(int n, int parts, int index) {
  const long long b = (long long)n * index / parts, e = (long long)n * (index + 1) / parts;
  return {int(b), int(e)};
}

// Spins until done() holds or the spins run out; true when it holds.
template <class Done>
bool SpinUntil(Done done) {
  for (int i = 0; i < kSpins; ++i) {
    if (done()) return true;
    __builtin_ia32_pause();
  }
  return done();
}

}  // namespace

WorkerPool::WorkerPool(int threads) {
  for (int i = 1; i < threads; ++i) workers_.emplace_back(&WorkerPool::Work, this, i);
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  start_.notify_all();
  for (std::thread& t : workers_) t.join();
}

void WorkerPool::Run(int n, const std::function<void(int, int)>& part) {
  {
    std::lock_guard lock(mutex_);
    job_ = &part;
    n_ = n;
    pending_ = int(workers_.size());
    generation_.fetch_add(1, std::memory_order_release);
  }
  start_.notify_all();
  const auto [b, e] = Share(n, Threads(), 0);
  part(b, e);
  auto finished = [this] { return pending_.load(std::memory_order_acquire) == 0; };
  if (SpinUntil(finished)) return;
  std::unique_lock lock(mutex_);
  done_.wait(lock, finished);
}

void WorkerPool::Work(int index) {
  x87::ExtendedPrecision guard;
  long long seen = 0;
  for (;;) {
    auto woken = [&] { return stopping_ || generation_.load(std::memory_order_acquire) != seen; };
    if (!SpinUntil(woken)) {
      std::unique_lock lock(mutex_);
      start_.wait(lock, woken);
    }
    if (stopping_) return;
    seen = generation_.load(std::memory_order_acquire);
    const auto [b, e] = Share(n_, Threads(), index);
    (*job_)(b, e);
    if (pending_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      std::lock_guard lock(mutex_);
      done_.notify_one();
    }
  }
}

}  // namespace rgr
