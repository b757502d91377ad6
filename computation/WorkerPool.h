// A fixed set of threads that run one job at a time, each thread once: the calling
// thread as thread 0, and OnEachThread returns when every thread is done. Jobs come back
// to back during a run, so waiting threads keep checking for a while, yielding their
// core to anyone who wants it (Backoff.h), before they sleep: a wake-up through the
// scheduler would cost more than a short job.
// Idle between runs, they sleep on a condition variable and cost no CPU.
// Each worker holds the x87 unit at extended precision for its life.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace rgr {

class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The process's pool of `threads` threads, made on first use and kept for the rest
  // of the process: starting the threads for every run would cost more than a small run.
  static WorkerPool& Shared(int threads);

  int Threads() const { return int(workers_.size()) + 1; }
  // job(thread) on every thread, 0 to Threads() - 1, the caller's being 0. Callers on
  // several threads take turns, a whole job each.
  void OnEachThread(const std::function<void(int thread)>& job);

 private:
  void Work(int index);

  std::vector<std::thread> workers_;
  std::mutex turn_;
  std::mutex mutex_;
  std::condition_variable start_, done_;
  const std::function<void(int)>* job_ = nullptr;
  std::atomic<long long> generation_{0};
  std::atomic<int> pending_{0};
  std::atomic<bool> stopping_{false};
};

}  // namespace rgr
