// What an integration run leaves in its outputs, compared bit for bit.
#pragma once

#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "computation/Errors.h"
#include "computation/Integral.h"
#include "computation/ParallelNodes.h"
#include "computation/SequentialNodes.h"
#include "computation/Trapezoid.h"

namespace rgr {

inline std::string Bits(double v) {
  char s[40];
  std::snprintf(s, sizeof s, "%a", v);
  return s;
}

// Outputs start as the window's run storage leaves them (zeros), except that I and
// FoundPass carry sentinels so that a write the algorithm must not make shows up.
struct Outcome {
  double I = -7.0;
  int NotFound = 0;
  int FoundPass = -7;
  std::string error;  // the message of the fault that ended the run, if any

  bool operator==(const Outcome& o) const {
    return std::memcmp(&I, &o.I, sizeof I) == 0 && NotFound == o.NotFound &&
           FoundPass == o.FoundPass && error == o.error;
  }
};

inline void PrintTo(const Outcome& o, std::ostream* out) {
  *out << "{I=" << Bits(o.I) << " NotFound=" << o.NotFound << " FoundPass=" << o.FoundPass
       << " error='" << o.error << "'}";
}

// Runs an integration into a fresh Outcome, noting the fault or cancel that ends it.
template <class Run>
Outcome Capture(Run run) {
  Outcome o;
  try {
    run(o);
  } catch (const Error& e) {
    o.error = e.what();
  } catch (const Cancelled&) {
    o.error = "cancelled";
  }
  return o;
}

// A run on `threads` threads, taking values from the previous pass or not.
inline IntegrationControl Carried(int threads, bool reuse) {
  IntegrationControl control;
  control.threads = threads;
  control.reuse = reuse;
  return control;
}

// Integrate carried out as `control` says.
inline Outcome IntegralOutcome(const IntegrationControl& control, int Km, double C, double D, double Eps) {
  return Capture([&](Outcome& o) { Integrate(Km, o.I, o.NotFound, C, D, Eps, o.FoundPass, control); });
}

// The passes over a stand-in integrand f, node by node on one thread or shared out over
// `threads`, taking values from `values` (the empty store takes none).
template <class Function>
Outcome StandInPasses(const Function& f, int threads, int Km, double C, double D, const Progress& progress,
                      PassValues& values) {
  return Capture([&](Outcome& o) {
    if (threads == 1) {
      SequentialNodes<Function> nodes{f, values};
      TrapezoidPasses(nodes, progress, Km, o.I, o.NotFound, C, D, 0.0, o.FoundPass);
    } else {
      WorkerPool pool(threads);
      ParallelNodes<Function> nodes(f, pool, values);
      TrapezoidPasses(nodes, progress, Km, o.I, o.NotFound, C, D, 0.0, o.FoundPass);
    }
  });
}

template <class Function>
Outcome StandInPasses(const Function& f, int threads, int Km, double C, double D, const Progress& progress = {}) {
  PassValues none(0);
  return StandInPasses(f, threads, Km, C, D, progress, none);
}

}  // namespace rgr
