#include "ReportTasks.h"

#include <QCoreApplication>
#include <QMutex>
#include <QWaitCondition>
#include <atomic>
#include <chrono>
#include <exception>

#include "computation/UsableCores.h"

namespace rgr {

namespace {

// How a task's end wakes the application's thread. Not by a posted event alone: an
// event loop waiting for more events is not woken by one from another thread on every
// platform (under Wine, the offscreen platform's never is).
QMutex endMutex;
QWaitCondition endCondition;
bool endSignalled = false;

void SignalEnd() {
  const QMutexLocker lock(&endMutex);
  endSignalled = true;
  endCondition.wakeAll();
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

ReportTasks::ReportTasks(int threads) { pool_.setMaxThreadCount(threads > 0 ? threads : UsableCores()); }

ReportTasks::~ReportTasks() {
  Drop();
  while (!tasks_.empty()) {
    if (OldestEnded()) tasks_.pop_front();
    else WaitForAny();
  }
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
  const QMutexLocker lock(&endMutex);
  if (!endSignalled) endCondition.wait(&endMutex, QDeadlineTimer(kServe));
  endSignalled = false;
  // What came meanwhile (a plot to draw, a click on «Отмена») is answered at once.
  QCoreApplication::processEvents();
}

void ReportTasks::Drop() {
  for (const std::shared_ptr<Task>& task : tasks_) task->dropped = true;
}

}  // namespace rgr
