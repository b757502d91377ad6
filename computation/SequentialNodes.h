// Sums a pass's interior nodes node by node on the calling thread (NodeWalk.h), with
// progress after every ChunkNodes nodes.
#pragma once

#include <algorithm>

#include "Extended.h"
#include "NodeWalk.h"
#include "PassValues.h"

namespace rgr {

// f unchecked: an infinity or NaN marks an overflow at that node.
template <class Function>
struct SequentialNodes {
  Function f;
  PassValues& values;

  double Value(double x) const { return x87::Store(f(x)); }

  template <class Tick>
  void Sum(double& x, double h, int count, double& I, Tick&& tick) {
    NodeWalk walk(values.Begin(x, h, count), x, h);
    for (int first = 0; first < count; first += ChunkNodes) {
      const int end = std::min(count, first + ChunkNodes);
      // The loop runs on locals; the references are written back before a fault leaves.
      double xi = x, Ii = I;
      for (int i = first; i < end; ++i) {
        walk.Add(i, walk.Value(i, xi, f), Ii, I);
        xi = walk.Step(xi);
        NodeWalk::Check(xi, Ii, I);
      }
      x = xi;
      I = Ii;
      tick(end);
    }
    values.End(count, walk.Pass());
  }
};

}  // namespace rgr
