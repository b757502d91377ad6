/*
 * Collects a run's passes as rows and emits Changed after each step. Start must come before the
 * first report, because Add uses the exact integral made there.
 */
#include "PassLog.h"

#include <cmath>
#include <limits>

namespace rgr {

namespace {
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
}

void PassLog::Start(double C, double D) {
  state_ = State::Running;
  rows_.clear();
  foundPass_ = 0;
  failure_.clear();
  exact_ = std::make_unique<ExactIntegral>(C, D);
  emit Changed();
}

PassReporter PassLog::Reporter() {
  return [this](const PassReport& pass) {
    // The pass is copied, as the queued call runs after the reporter has returned.
    QMetaObject::invokeMethod(this, [this, pass] { Add(pass); }, Qt::QueuedConnection);
  };
}

void PassLog::Add(const PassReport& pass) {
  // The first pass has no predecessor, so its ratio is NaN, as it is for a zero difference.
  // Differences of 0.4 and then 0.1 give 4.
  const double previous = rows_.isEmpty() ? kNone : rows_.back().pass.d;
  const double ratio = pass.d != 0 ? previous / pass.d : kNone;
  rows_.append({pass, ratio, exact_->ErrorOf(pass.I)});
  emit Changed();
}

void PassLog::Finished(int foundPass) { End(foundPass > 0 ? State::Found : State::NotFound, foundPass, {}); }

void PassLog::Failed(const QString& message) { End(State::Failed, 0, message); }

void PassLog::Cancelled() { End(State::Cancelled, 0, {}); }

void PassLog::End(State state, int foundPass, const QString& failure) {
  QMetaObject::invokeMethod(
      this,
      [this, state, foundPass, failure] {
        state_ = state;
        foundPass_ = foundPass;
        failure_ = failure;
        emit Changed();
      },
      Qt::QueuedConnection);
}

}  // namespace rgr
