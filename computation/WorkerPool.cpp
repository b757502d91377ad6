#include "WorkerPool.h"

#include <map>
#include <memory>

#include "Backoff.h"
#include "FpuControl.h"

namespace rgr {

namespace {

// About a millisecond of yielding where nothing else wants the core.
constexpr int kSpins = 1 << 12;

// Waits until done() holds or the checks run out; true when it holds.
template <class Done>
bool SpinUntil(Done done) {
  Backoff backoff;
  for (int i = 0; i < kSpins; ++i) {
    if (done()) return true;
    backoff.Wait();
  }
  return done();
}

}  // namespace

WorkerPool& WorkerPool::Shared(int threads) {
  static std::mutex mutex;
  // Never destroyed: at exit a run may still be going on another thread, and the
  // threads end with the process anyway.
  static auto* pools = new std::map<int, std::unique_ptr<WorkerPool>>;
  std::lock_guard lock(mutex);
  std::unique_ptr<WorkerPool>& pool = (*pools)[threads];
  if (!pool) pool = std::make_unique<WorkerPool>(threads);
  return *pool;
}

WorkerPool::WorkerPool(int threads) {
  // Indices start at 1 because the caller is thread 0: four threads start three workers.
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

void WorkerPool::OnEachThread(const std::function<void(int)>& job) {
  std::lock_guard turn(turn_);
  {
    std::lock_guard lock(mutex_);
    job_ = &job;
    pending_ = int(workers_.size());
    generation_.fetch_add(1, std::memory_order_release);
  }
  start_.notify_all();
  job(0);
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
    (*job_)(index);
    if (pending_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      // Without the mutex the notification could fall between the caller's check of pending_ and
      // its sleep, and be lost.
      std::lock_guard lock(mutex_);
      done_.notify_one();
    }
  }
}

}  // namespace rgr
