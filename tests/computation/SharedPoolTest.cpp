// The process keeps one pool per size for its runs: a second run uses the first one's
// threads, and a run held to one CPU starts none.
#include <dirent.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <unistd.h>

#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "computation/Integral.h"
#include "computation/WorkerPool.h"

namespace rgr {
namespace {

std::set<std::string> ProcessThreads() {
  std::set<std::string> ids;
  DIR* dir = opendir("/proc/self/task");
  if (!dir) return ids;
  while (const dirent* entry = readdir(dir))
    if (entry->d_name[0] != '.') ids.insert(entry->d_name);
  closedir(dir);
  return ids;
}

// Enough passes that the last ones are shared out over the threads.
void LargeRun(int threads) {
  IntegrationControl control;
  control.threads = threads;
  double I = 0;
  int NotFound = 0, FoundPass = 0;
  Integrate(16, I, NotFound, 0.0, 1.0, 0.0, FoundPass, control);
}

// The pool's workers, as the threads themselves tell.
std::set<std::string> Workers(WorkerPool& pool) {
  std::set<std::string> ids;
  std::mutex mutex;
  pool.OnEachThread([&](int thread) {
    if (thread == 0) return;
    std::lock_guard lock(mutex);
    ids.insert(std::to_string(gettid()));
  });
  return ids;
}

TEST(SharedPool, SecondRunTakesTheFirstRunsThreads) {
  LargeRun(3);
  const std::set<std::string> afterFirst = ProcessThreads();
  LargeRun(3);
  EXPECT_EQ(ProcessThreads(), afterFirst);
  WorkerPool& pool = WorkerPool::Shared(3);
  EXPECT_EQ(&WorkerPool::Shared(3), &pool);
  ASSERT_EQ(pool.Threads(), 3);
  const std::set<std::string> workers = Workers(pool);
  ASSERT_EQ(workers.size(), 2u);
  // Made by the first run, not by the asking here.
  for (const std::string& id : workers) EXPECT_TRUE(afterFirst.count(id)) << "thread " << id;
}

TEST(SharedPool, RunHeldToOneCpuStartsNoThreads) {
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  int cpu = 0;
  while (!CPU_ISSET(cpu, &allowed)) ++cpu;
  std::set<std::string> before, after;
  std::thread([&] {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    ASSERT_EQ(pthread_setaffinity_np(pthread_self(), sizeof one, &one), 0);
    before = ProcessThreads();
    LargeRun(0);
    after = ProcessThreads();
  }).join();
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace rgr
