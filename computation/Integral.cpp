#include "Integral.h"

#include <algorithm>
#include <optional>

#include "Extended.h"
#include "FpuControl.h"
#include "ParallelNodes.h"
#include "SequentialNodes.h"
#include "UsableCores.h"
#include "WorkerPool.h"

namespace rgr {

using x87::Ext;

namespace {

// A pass with fewer nodes stays on the calling thread: sharing it costs more than it
// gives. Measured on 15 cores: pass 9 (511 nodes) about even, pass 10 in 0.75 of its
// time on one thread, pass 11 in 0.5.
constexpr int kParallelFrom = 1 << 9;

// e^x first, then x*x, then the product; cos(6x) is formed once and used twice,
// which is bit-identical to evaluating it twice. Unchecked: infinity or NaN means an
// overflow, which the caller reports where the value is stored.
struct F {
  double operator()(double x) const {
    const Ext c = x87::Cos(6.0L * x);
    const Ext t1 = x87::Exp(x) * (Ext(x) * x);
    return double(c * (c * t1));
  }
};

// Small passes node by node, large ones on all cores; the process's pool is taken
// (and made, the first time) with the first large pass. Both take values from the
// previous pass where they can, unless told not to: then the store is the empty one.
class IntegrandNodes {
 public:
  IntegrandNodes(int threads, int passes, bool reuse)
      : threads_(threads), values_(reuse ? passes : 0), sequential_{F{}, values_} {}

  double Value(double x) const { return sequential_.Value(x); }

  template <class Tick>
  void Sum(double& x, double h, int count, double& I, Tick&& tick) {
    if (threads_ == 1 || count < kParallelFrom) return sequential_.Sum(x, h, count, I, tick);
    if (!parallel_) parallel_.emplace(F{}, WorkerPool::Shared(threads_), values_);
    parallel_->Sum(x, h, count, I, tick);
  }

 private:
  int threads_;
  PassValues values_;
  SequentialNodes<F> sequential_;
  std::optional<ParallelNodes<F>> parallel_;
};

// Out of line so that nothing in them is computed before the caller's
// ExtendedPrecision has set the control word.
[[gnu::noinline]] double IntegrandBody(double x) { return x87::Store(F{}(x)); }

[[gnu::noinline]] void IntegrateBody(int Km, double& I, int& NotFound, double C, double D,
                                     double Eps, int& FoundPass, const IntegrationControl& control) {
  const int threads = control.threads > 0 ? control.threads : UsableCores();
  IntegrandNodes nodes(threads, std::min(Km, MaxPasses), control.reuse);
  TrapezoidPasses(nodes, control.progress, Km, I, NotFound, C, D, Eps, FoundPass, control.report);
}

}  // namespace

double Integrand(double x) {
  x87::ExtendedPrecision guard;
  return IntegrandBody(x);
}

void Integrate(int Km, double& I, int& NotFound, double C, double D, double Eps, int& FoundPass,
               const IntegrationControl& control) {
  x87::ExtendedPrecision guard;
  IntegrateBody(Km, I, NotFound, C, D, Eps, FoundPass, control);
}

}  // namespace rgr
