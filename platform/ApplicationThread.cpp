#include "ApplicationThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QWaitCondition>
#include <exception>

namespace rgr {

namespace {

// Not by the posted event alone: an event loop waiting for more events is not woken by
// one from another thread on every platform (under Wine, the offscreen platform's never
// is), and a wait here is not an event loop.
QMutex wakeMutex;
QWaitCondition wakeCondition;
bool woken = false;

}  // namespace

void WakeApplicationThread() {
  const QMutexLocker lock(&wakeMutex);
  woken = true;
  wakeCondition.wakeAll();
}

void WaitOnApplicationThread(std::chrono::milliseconds longest) {
  const QMutexLocker lock(&wakeMutex);
  if (!woken) wakeCondition.wait(&wakeMutex, QDeadlineTimer(longest));
  woken = false;
}

void DoOnApplicationThread(const std::function<void()>& work) {
  QCoreApplication* application = QCoreApplication::instance();
  if (QThread::currentThread() == application->thread()) return work();
  QSemaphore done;
  std::exception_ptr failure;
  QMetaObject::invokeMethod(
      application,
      [&] {
        try {
          work();
        } catch (...) {
          failure = std::current_exception();
        }
        done.release();
      },
      Qt::QueuedConnection);
  WakeApplicationThread();
  done.acquire();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace rgr
