// The passes of the integral's last run as they come in, and how the run ended, for the
// window of the passes. The run's reports arrive from its thread through Reporter();
// everything else is called on the window's thread, and the end of a run is queued
// behind the reports still on their way.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

#include "ExactIntegral.h"
#include "Trapezoid.h"

namespace rgr {

class PassLog : public QObject {
  Q_OBJECT

 public:
  enum class State { NoRun, Running, Found, NotFound, Failed, Cancelled };

  // A pass with what the window shows beside it; NaN where there is nothing to show.
  struct Row {
    PassReport pass;
    double ratio;  // the previous pass's difference over this one's
    double error;  // the estimate less the exact value
  };

  // A run from C to D begins: the rows go, and the exact value is worked out.
  void Start(double C, double D);
  PassReporter Reporter();
  // The run ended with the tolerance met at `foundPass`, or not met (0).
  void Finished(int foundPass);
  void Failed(const QString& message);
  void Cancelled();

  State RunState() const { return state_; }
  const QList<Row>& Rows() const { return rows_; }
  int FoundPass() const { return foundPass_; }
  const QString& Failure() const { return failure_; }
  // The exact value of the last run's integral; null before any run.
  const ExactIntegral* Exact() const { return exact_.get(); }

  // After every change. Whoever shows the log connects here, each for as long as it lives.
  Q_SIGNAL void Changed();

 private:
  void Add(const PassReport& pass);
  void End(State state, int foundPass, const QString& failure);

  State state_ = State::NoRun;
  QList<Row> rows_;
  int foundPass_ = 0;
  QString failure_;
  std::unique_ptr<ExactIntegral> exact_;
};

}  // namespace rgr
