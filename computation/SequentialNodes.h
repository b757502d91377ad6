// Sums a pass's interior nodes on the calling thread as NodeWalk.h walks them, with
// progress after every ChunkNodes nodes. A few nodes at a time are formed, then
// evaluated, then added: a node whose successor overflows ends the forming, and the
// sum stops where a node-by-node walk would (the values evaluated past a faulty one
// are never added, and f has no other effect). Where every node is known to be
// x + i*h exactly (a placed pass) nothing is formed: the nodes to evaluate are taken
// where they lie, and in an aligned pass only the new ones, the others' values coming
// from the previous pass as they are added.
#pragma once

#include <algorithm>
#include <cmath>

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
    if (walk.Placed()) {
      SumPlaced(walk, count, I, tick);
      x = walk.Node(count);
    } else {
      SumFormed(walk, x, count, I, tick);
    }
    values.End(count, walk.Pass());
  }

 private:
  // Nodes formed, evaluated and added a loop at a time: the evaluations, each a long
  // chain of x87 steps, then follow each other with nothing between them to hold up
  // the next one's start, as in the bare loop. Measured: formed nodes go fastest four
  // at a time, the chain of their steps just ahead of the evaluations; placed ones,
  // whose adding is the only chain, in long runs.
  static constexpr int kFormed = 4, kPlaced = 128;

  // Forms up to n nodes from xi on into xs, stopping at a node whose successor
  // overflows; where the pass takes values, those it can take go into fs and the others
  // into todo (t of them). Returns the nodes formed.
  template <bool taking>
  static int Form(NodeWalk& walk, int first, int n, double& xi, double* xs, double* fs, int* todo, int& t) {
    int formed = 0;
    for (bool overflows = false; formed < n && !overflows; ++formed) {
      xs[formed] = xi;
      if (taking && !walk.Take(first + formed, xi, fs[formed])) todo[t++] = formed;
      xi = walk.Step(xi);
      overflows = !std::isfinite(xi);
    }
    return formed;
  }

  template <class Tick>
  void SumFormed(NodeWalk& walk, double& x, int count, double& I, Tick& tick) {
    const bool taking = walk.Pass().taken;
    for (int first = 0; first < count; first += ChunkNodes) {
      const int end = std::min(count, first + ChunkNodes);
      // The loops run on locals; the references are written back before a fault leaves.
      double xi = x, Ii = I;
      for (int group = first; group < end; group += kFormed) {
        const int n = std::min(end - group, kFormed);
        double xs[kFormed], fs[kFormed];
        int todo[kFormed], t = 0, formed;
        if (taking) {
          formed = Form<true>(walk, group, n, xi, xs, fs, todo, t);
          for (int j = 0; j < t; ++j) fs[todo[j]] = f(xs[todo[j]]);
        } else {
          formed = Form<false>(walk, group, n, xi, xs, fs, todo, t);
          for (int j = 0; j < formed; ++j) fs[j] = f(xs[j]);
        }
        for (int i = 0; i < formed; ++i) walk.Add(group + i, fs[i], Ii, I);
        NodeWalk::Check(xi, Ii, I);
      }
      x = xi;
      I = Ii;
      tick(end);
    }
  }

  template <class Tick>
  void SumPlaced(NodeWalk& pass, int count, double& I, Tick& tick) {
    const int stride = pass.Aligned() ? 2 : 1;
    for (int first = 0; first < count; first += ChunkNodes) {
      const int end = std::min(count, first + ChunkNodes);
      // On locals, so that the stores of kept values cannot be taken to change the
      // walk, which would then be reloaded at every node.
      NodeWalk walk = pass;
      double Ii = I;
      for (int group = first; group < end; group += kPlaced) {
        const int n = std::min(end - group, kPlaced);
        double fs[kPlaced];
        for (int i = 0; i < n; i += stride) fs[i] = f(walk.Node(group + i));
        walk.AddPlaced(group, n, fs, Ii, I);
      }
      I = Ii;
      pass = walk;
      tick(end);
    }
  }
};

}  // namespace rgr
