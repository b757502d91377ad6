#include "ReportTasks.h"

#include <QCoreApplication>
#include <atomic>
#include <exception>

#include "computation/UsableCores.h"

namespace rgr {

struct ReportTasks::Task {
  std::function<void()> write;
  std::atomic<bool> dropped{false};
  // Set on the application's thread, by the call the task posts there as it ends.
  bool ended = false, ran = false;
  std::exception_ptr failure;
};

ReportTasks::ReportTasks(int threads) { pool_.setMaxThreadCount(threads > 0 ? threads : UsableCores()); }

ReportTasks::~ReportTasks() {
  Drop();
  while (!tasks_.empty()) {
    if (tasks_.front()->ended) tasks_.pop_front();
    else WaitForAny();
  }
}

void ReportTasks::Start(std::function<void()> write) {
  auto task = std::make_shared<Task>();
  task->write = std::move(write);
  tasks_.push_back(task);
  pool_.start([task] {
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
    // Posted, not set here: the taking sees it in the application's own order, and the
    // post wakes its wait.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [task, ran, failure] {
          task->ran = ran;
          task->failure = failure;
          task->ended = true;
        },
        Qt::QueuedConnection);
  });
}

bool ReportTasks::OldestEnded() const { return !tasks_.empty() && tasks_.front()->ended; }

bool ReportTasks::TakeOldest() {
  while (!tasks_.front()->ended) WaitForAny();
  const std::shared_ptr<Task> task = tasks_.front();
  tasks_.pop_front();
  if (task->failure) std::rethrow_exception(task->failure);
  return task->ran;
}

void ReportTasks::WaitForAny() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }

void ReportTasks::Drop() {
  for (const std::shared_ptr<Task>& task : tasks_) task->dropped = true;
}

}  // namespace rgr
