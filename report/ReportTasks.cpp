#include "ReportTasks.h"

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <exception>

#include "computation/UsableCores.h"
#include "platform/ApplicationThread.h"

namespace rgr {

namespace {

// The longest a wait leaves the application's events unanswered; a plot asked for wakes
// it at once (platform/ApplicationThread.h).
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
    WakeApplicationThread();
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
  WaitOnApplicationThread(kServe);
  // What came meanwhile (a plot to draw, a click on «Отмена») is answered at once.
  QCoreApplication::processEvents();
}

void ReportTasks::Drop() {
  for (const std::shared_ptr<Task>& task : tasks_) task->dropped = true;
}

}  // namespace rgr
