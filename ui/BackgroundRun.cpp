#include "BackgroundRun.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <thread>

#include "Application.h"
#include "RunProgress.h"
#include "platform/ApplicationTitle.h"
#include "run/RunCommand.h"

namespace rgr {

namespace {

constexpr int kDialogAfterMs = 500;
constexpr int kPollMs = 20;
constexpr int kBarSteps = 100;  // the bar's value, also to a screen reader, is the percentage shown

// Drops mouse and keyboard input everywhere but in the progress dialog, and brings the
// dialog forward when the window is clicked, so that Esc reaches it again.
class InputBlocker : public QObject {
 public:
  InputBlocker() { qApp->installEventFilter(this); }
  ~InputBlocker() override { qApp->removeEventFilter(this); }
  void Allow(QWidget* dialog) { allowed_ = dialog; }

  // Returning true swallows the event, false lets it through; types not listed, such as paints and
  // timers, pass.
  bool eventFilter(QObject* receiver, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
        break;
      default:
        return false;
    }
    // Until the dialog exists there is nowhere for input to go, so all of the listed kinds are
    // dropped.
    if (!allowed_) return true;
    // Input reaches a window's QWindow first, then its widgets and their shortcuts.
    if (receiver == allowed_->windowHandle()) return false;
    // A receiver that is no widget, such as a shortcut, is judged by its nearest widget ancestor.
    QObject* owner = receiver;
    while (owner && !owner->isWidgetType()) owner = owner->parent();
    if (owner && static_cast<QWidget*>(owner)->window() == allowed_) return false;
    // The click only brings the dialog forward; it is still swallowed below.
    if (event->type() == QEvent::MouseButtonPress) {
      allowed_->raise();
      allowed_->activateWindow();
    }
    return true;
  }

 private:
  QPointer<QWidget> allowed_;
};

}  // namespace

void ReleaseStoreWhenIdle() {
  const auto left = ReleaseIdleRunMemory();
  // Rounded up so that the timer does not fire early: 1.2 ms left waits 2 ms.
  if (left > left.zero())
    QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(left), qApp, ReleaseStoreWhenIdle);
}

void RunInBackground(QWidget* window, const std::function<void(const Progress&)>& work) {
  std::atomic<bool> cancel{false}, finished{false};
  std::atomic<int> pass{0}, passes{0};
  std::atomic<double> share{0};
  std::exception_ptr failure;
  const Progress progress = [&](int k, int n, double done) {
    pass = k;
    passes = n;
    share = WorkShare(k, n, done);
    return !cancel;
  };
  QEventLoop loop;
  std::thread worker([&] {
    try {
      work(progress);
    } catch (...) {
      failure = std::current_exception();
    }
    finished = true;
    QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
  });

  // However this function is left, the computation is stopped and its thread joined.
  struct Joiner {
    std::atomic<bool>& cancel;
    std::atomic<bool>& finished;
    std::thread& worker;
    void Stop() {
      if (!finished) cancel = true;
      if (worker.joinable()) worker.join();
    }
    ~Joiner() { Stop(); }
  } joiner{cancel, finished, worker};

  InputBlocker blocker;
  QPointer<QWidget> owner(window);
  std::unique_ptr<QProgressDialog> dialog;
  QProgressBar* bar = nullptr;
  QElapsedTimer clock;
  clock.start();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (finished || cancel || !owner || !owner->isVisible()) return loop.quit();
    if (!dialog && clock.elapsed() >= kDialogAfterMs) {
      dialog = std::make_unique<QProgressDialog>(QString(), QStringLiteral("Отмена"), 0, kBarSteps, owner);
      bar = new QProgressBar;  // the dialog's own, to be told the text's percentage
      bar->setRange(0, kBarSteps);
      bar->setAccessibleName(QStringLiteral("Ход вычисления"));
      dialog->setBar(bar);
      dialog->setWindowTitle(rgr::ApplicationTitle());
      dialog->setWindowModality(Qt::NonModal);
      dialog->setAutoClose(false);
      dialog->setAutoReset(false);
      dialog->setMinimumDuration(0);
      // The button and the close box cancel; Esc only rejects the dialog.
      QObject::connect(dialog.get(), &QProgressDialog::canceled, [&] { cancel = true; });
      QObject::connect(dialog.get(), &QDialog::rejected, [&] { cancel = true; });
      blocker.Allow(dialog.get());
      dialog->show();
    }
    if (dialog && pass > 0) {
      ShowProgress(*dialog, *bar, ProgressShown(pass, passes, share, clock.elapsed() / 1000.0, kBarSteps));
    }
  });
  poll.start(kPollMs);
  loop.exec();  // also ends when the application is told to quit
  joiner.Stop();
  ReleaseStoreWhenIdle();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace rgr
