// The integral of f(x) = x^2 * e^x * cos^2(6x) from C to D by trapezoid passes
// (Trapezoid.h), in x87 extended precision with the unit's own cosine and exponential.
#pragma once

#include "Errors.h"
#include "Trapezoid.h"

namespace rgr {

double Integrand(double x);

// How a run is carried out, never what it computes: the results are the same to the
// last bit for any number of threads.
struct IntegrationControl {
  Progress progress;  // may cancel the run, which then throws Cancelled
  int threads = 0;    // 0: one per core the process may use (UsableCores.h);
                      // 1: everything on the calling thread
  bool reuse = true;  // take f from the previous pass where a node is the same
  PassReporter report;  // told of each pass completed, on the calling thread
};

// I receives the last pass's estimate (untouched when no pass is made), NotFound is
// set to 1 and drops to 0 when the tolerance is met, FoundPass receives that pass.
void Integrate(int Km, double& I, int& NotFound, double C, double D, double Eps, int& FoundPass,
               const IntegrationControl& control = {});

}  // namespace rgr
