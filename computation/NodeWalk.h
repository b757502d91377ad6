// One pass's nodes as both summers walk them, in order. A node's value is the previous
// pass's where that pass had the node (PassValues.h), or else it is evaluated; it is
// kept for the next pass and added to the running sum; then the next node is stepped
// to. A value or sum beyond the double range is reported by Add, a next node beyond it
// by Check, each with I holding the sum up to there. A walk is a value: a summer copies
// it into a local for its loop and back, so that the loop runs on registers.
#pragma once

#include <cmath>

#include "Extended.h"
#include "NodeSteps.h"
#include "PassValues.h"

namespace rgr {

class NodeWalk {
 public:
  NodeWalk() = default;
  NodeWalk(const PassValues::Pass& pass, double x0, double h) : pass_(pass), x0_(x0), h_(h) {}

  const PassValues::Pass& Pass() const { return pass_; }
  // Every odd node's value is the previous pass's, and every node is Node(i).
  bool Aligned() const { return pass_.aligned; }
  // Every node is Node(i), and no value is taken by comparing nodes: the pass's steps
  // never round (ExactSteps.h), and it is aligned or takes nothing.
  bool Placed() const { return pass_.exact && (pass_.aligned || !pass_.taken); }
  // Node i of a placed pass, exactly where repeated steps would put it: x0 and h are
  // multiples of a power of two within whose reach every x0 + i*h is a double.
  double Node(int i) const { return x0_ + double(i) * h_; }

  // Node i, at x: true with fx its value where the previous pass had the node.
  bool Take(int i, double x, double& fx) { return pass_.Take(i, x, fx); }
  template <class Function>
  double Value(int i, double x, const Function& f) {
    double fx;
    if (!Take(i, x, fx)) fx = f(x);
    return fx;
  }
  // Keeps fx (unchecked) as node i's value and adds it to the running sum Ii.
  void Add(int i, double fx, double& Ii, double& I) const {
    pass_.Keep(i, fx);
    AddNodeValue(fx, Ii, I);
  }
  // Adds (and keeps) the values of nodes first, first + 1, ... first + n - 1 of a placed
  // pass, fs[i] being node first + i's; in an aligned pass (first even) only the even
  // nodes' are there, the odd ones' being the previous pass's. One loop for all the
  // nodes, with no test of each node on its way, for one core, where the adding's
  // chain is all that stands beside the evaluations.
  void AddPlaced(int first, int n, const double* fs, double& Ii, double& I) {
    double* const keep = pass_.keep;
    if (!Aligned()) {
      for (int i = 0; i < n; ++i) Add(first + i, fs[i], Ii, I);
      return;
    }
    const double* const taken = pass_.taken + first / 2;
    int i = 0;
    for (; i + 1 < n; i += 2) {
      const double even = fs[i], odd = taken[i / 2];
      if (keep) {
        keep[first + i] = even;
        keep[first + i + 1] = odd;
      }
      AddNodeValue(even, Ii, I);
      AddNodeValue(odd, Ii, I);
    }
    if (i < n) Add(first + i, fs[i], Ii, I);
    Took(n / 2);
  }
  // n values of the previous pass taken other than by Take.
  void Took(int n) { pass_.hits += n; }
  double Step(double x) const { return NextNode(x, h_, pass_.exact); }
  // The node after the last one added: beyond the double range it ends the run there.
  static void Check(double next, double Ii, double& I) {
    if (!std::isfinite(next)) [[unlikely]] {
      I = Ii;
      x87::Store(next);
    }
  }

 private:
  PassValues::Pass pass_;
  double x0_ = 0, h_ = 0;
};

}  // namespace rgr
