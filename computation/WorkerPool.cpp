#include "WorkerPool.h"

#include "FpuControl.h"

namespace rgr {

namespace {

// The share of [0, n) that part `index` of `parts` takes.
std::pair<int, int> Share(int n, int parts, int index) {
  const long long b = (long long)n * index / parts, e = (long long)n * (index + 1) / parts;
  return {int(b), int(e)};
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
    ++generation_;
  }
  start_.notify_all();
  const auto [b, e] = Share(n, Threads(), 0);
  part(b, e);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return pending_ == 0; });
}

void WorkerPool::Work(int index) {
  x87::ExtendedPrecision guard;
  long long seen = 0;
  for (;;) {
    std::unique_lock lock(mutex_);
    start_.wait(lock, [&] { return stopping_ || generation_ != seen; });
    if (stopping_) return;
    seen = generation_;
    const auto [b, e] = Share(n_, Threads(), index);
    const auto* job = job_;
    lock.unlock();
    (*job)(b, e);
    lock.lock();
    if (--pending_ == 0) done_.notify_one();
  }
}

}  // namespace rgr
