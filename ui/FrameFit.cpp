/*
 * A helper object watches the window through an event filter and a timer, both leading to Check,
 * which runs the callback once the frame's size differs from the window's own. The helper then
 * deletes itself, as it does when the polls run out.
 */
#include "FrameFit.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace rgr {

namespace {

class FrameWatch : public QObject {
 public:
  FrameWatch(QWidget& window, std::function<void()> fit) : QObject(&window), window_(window), fit_(std::move(fit)) {
    window.installEventFilter(this);
    connect(&poll_, &QTimer::timeout, this, [this] {
      if (++polls_ > kPolls) deleteLater();
      else Check();
    });
    poll_.start(kPollMs);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::WindowActivate:
        Check();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // 200 polls of 50 ms make ten seconds, counted from construction.
  static constexpr int kPollMs = 50, kPolls = 200;

  void Check() {
    if (done_ || !window_.isVisible() || window_.frameGeometry().size() == window_.geometry().size()) return;
    // Closed off before fit_ runs, since a fit that moves or resizes the window would otherwise
    // lead back here.
    done_ = true;
    window_.removeEventFilter(this);
    poll_.stop();
    fit_();
    deleteLater();
  }

  QWidget& window_;
  std::function<void()> fit_;
  QTimer poll_;
  int polls_ = 0;
  bool done_ = false;
};

}  // namespace

void FitWhenFramed(QWidget& window, std::function<void()> fit) { new FrameWatch(window, std::move(fit)); }

}  // namespace rgr
