// A class's reports written side by side, each a task of its own on a pool of as many
// threads as the process may keep busy (computation/UsableCores.h), and taken back in
// the order they were started, so that what a caller writes of them keeps that order.
// Made and used on the application's thread, which draws the tasks' plots
// (ReportPlots.cpp) whenever it waits here. A task's report is written whole or not at
// all (SaveReport); dropped, the tasks not yet started never start, and those being
// written are let finish, whole.
#pragma once

#include <QThreadPool>
#include <deque>
#include <functional>
#include <memory>

namespace rgr {

class ReportTasks {
 public:
  // `threads` at most; 0: one per core the process may use.
  explicit ReportTasks(int threads = 0);
  ~ReportTasks();  // drops the pending tasks and waits for those being written
  ReportTasks(const ReportTasks&) = delete;
  ReportTasks& operator=(const ReportTasks&) = delete;

  // Tasks started and not yet taken back.
  int Pending() const { return int(tasks_.size()); }
  // Pending tasks enough to keep every thread busy: a caller starts no more, so that a
  // long class holds few records at a time.
  bool Full() const { return Pending() >= 2 * pool_.maxThreadCount(); }

  // `write` on a pool thread.
  void Start(std::function<void()> write);
  // Whether the oldest pending task has ended.
  bool OldestEnded() const;
  // Waits for the oldest pending task to end and takes it back: true if it ran (what it
  // threw is thrown here), false if it was dropped before it started.
  bool TakeOldest();
  // Waits a moment, or less if a task ends, answering the application's events (the
  // tasks' plots among them) before and after.
  static void WaitForAny();
  // No pending task starts any more; those being written go on.
  void Drop();

 private:
  struct Task;

  QThreadPool pool_;
  std::deque<std::shared_ptr<Task>> tasks_;
};

}  // namespace rgr
