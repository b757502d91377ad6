#include "ReportTasks.h"

#include <QCoreApplication>
#include <QMutex>
#include <QWaitCondition>
#include <atomic>
#include <chrono>
#include <exception>
#include <map>

#include "computation/UsableCores.h"

namespace rgr {

namespace {

// How a task's end wakes the application's thread. Not by a posted event alone: an
// event loop waiting for more events is not woken by one from another thread on every
// platform (under Wine, the offscreen platform's never is). Never destroyed, as the
// pools' threads are not.
struct EndSignal {
  QMutex mutex;
  QWaitCondition condition;
  bool signalled = false;
};

EndSignal& Ends() {
  static auto* ends = new EndSignal;
  return *ends;
}

void SignalEnd() {
  EndSignal& ends = Ends();
  const QMutexLocker lock(&ends.mutex);
  ends.signalled = true;
  ends.condition.wakeAll();
}

// The process's pool of `threads` threads, made on first use (on the application's
// thread) and kept, its threads never ending before the process does: a thread that
// ends runs its thread_local destructors, and MinGW's run-time runs them after it has
// freed their storage (emulated TLS), so that Qt's (a regular expression's JIT stack)
// may crash there. Wine's loader catches that crash and lets the thread end, still
// holding the run-time's lock of thread keys, and the process's own end then waits for
// that lock for ever.
QThreadPool& SharedPool(int threads) {
  static auto* pools = new std::map<int, std::unique_ptr<QThreadPool>>;
  std::unique_ptr<QThreadPool>& pool = (*pools)[threads];
  if (!pool) {
    pool = std::make_unique<QThreadPool>();
    pool->setExpiryTimeout(-1);
    pool->setMaxThreadCount(threads);
  }
  return *pool;
}

// The longest a wait leaves a plot drawn on the application's thread unanswered.
constexpr auto kServe = std::chrono::milliseconds(2);

}  // namespace

struct ReportTasks::Task {
  std::function<void()> write;
  std::atomic<bool> dropped{false};
  // Stored before `ended`, read after it.
  bool ran = false;
  std::exception_ptr failure;
  std::atomic<bool> ended{false};
};

ReportTasks::ReportTasks(int threads) : pool_(SharedPool(threads > 0 ? threads : UsableCores())) {}

ReportTasks::~ReportTasks() {
  Drop();
  while (!tasks_.empty()) {
    if (OldestEnded()) tasks_.pop_front();
    else WaitForAny();
  }
  // Every thread back to waiting for work, holding no lock, before the process may end
  // and stop it wherever it is.
  while (pool_.activeThreadCount() > 0) WaitForAny();
}

void ReportTasks::Start(std::function<void()> write) {
  auto task = std::make_shared<Task>();
  task->write = std::move(write);
  tasks_.push_back(task);
  const auto run = [task] {
    bool ran = false;
    std::exception_ptr failure;
    if (!task->dropped.load()) {
      ran = true;
      try {
        task->write();
      } catch (...) {
        failure = std::current_exception();
      }
    }
    task->ran = ran;
    task->failure = failure;
    task->ended.store(true, std::memory_order_release);
    SignalEnd();
  };
  pool_.start(run);
}

bool ReportTasks::OldestEnded() const {
  return !tasks_.empty() && tasks_.front()->ended.load(std::memory_order_acquire);
}

bool ReportTasks::TakeOldest() {
  while (!OldestEnded()) WaitForAny();
  const std::shared_ptr<Task> task = tasks_.front();
  tasks_.pop_front();
  if (task->failure) std::rethrow_exception(task->failure);
  return task->ran;
}

void ReportTasks::WaitForAny() {
  QCoreApplication::processEvents();
  EndSignal& ends = Ends();
  const QMutexLocker lock(&ends.mutex);
  if (!ends.signalled) ends.condition.wait(&ends.mutex, QDeadlineTimer(kServe));
  ends.signalled = false;
  // What came meanwhile (a plot to draw, a click on «Отмена») is answered at once.
  QCoreApplication::processEvents();
}

void ReportTasks::Drop() {
  for (const std::shared_ptr<Task>& task : tasks_) task->dropped = true;
}

}  // namespace rgr
