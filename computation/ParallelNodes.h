// Sums the interior nodes of a pass with the integrand evaluated on all cores, to the
// same bits and the same point of fault as SequentialNodes, walking the nodes in the
// same way (NodeWalk.h). The nodes are
// still formed one after another by repeated addition and the values still added in
// order; only the evaluations, which do not depend on each other, are shared out.
// Chunks go through a pipeline: while every thread evaluates chunk c in small blocks
// taken from a common counter, the calling thread first forms the nodes of chunk c + 1
// and adds up the values of chunk c - 1 in one loop (two independent chains that hide
// each other's latency), then joins the evaluation. A fault or a cancel in the adding
// waits for the evaluations in flight before it leaves. With PassValues, forming a
// node also takes its value from the previous pass where the node is the same, and only
// the nodes left over go to the threads. Where the nodes are known to be x + i*h
// exactly and every second one the previous pass's (an aligned pass), nothing is
// formed at all: the threads evaluate the new nodes where they lie, and the adding
// takes the others' values from the previous pass.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <exception>
#include <vector>

#include "NodeWalk.h"
#include "PassValues.h"
#include "WorkerPool.h"

namespace rgr {

template <class Function>
class ParallelNodes {
 public:
  // f unchecked: an infinity or NaN marks an overflow at that node.
  ParallelNodes(Function f, WorkerPool& pool, PassValues& values) : f_(f), pool_(pool), values_(values) {}

  double Value(double x) const { return x87::Store(f_(x)); }

  template <class Tick>
  void Sum(double& x, double h, int count, double& I, Tick&& tick) {
    const int chunks = (count + ChunkNodes - 1) / ChunkNodes;
    walk_ = NodeWalk(values_.Begin(x, h, count), x, h);
    // Read here once: the forming below rewrites walk_ while the threads evaluate.
    const NodeWalk start = walk_;
    const bool aligned = start.Aligned();
    Chunk& first = chunks_[0];
    first.Reset(0, std::min(count, ChunkNodes), aligned);
    if (!aligned) Form(first, x, nullptr, I);
    for (int c = 0; c < chunks; ++c) {
      Chunk& now = chunks_[c % 3];
      Chunk* next = c + 1 < chunks ? &chunks_[(c + 1) % 3] : nullptr;
      Chunk* done = c > 0 ? &chunks_[(c + 2) % 3] : nullptr;
      if (next) next->Reset((c + 1) * ChunkNodes, std::min(count - (c + 1) * ChunkNodes, ChunkNodes), aligned);
      std::atomic<int> taken{0};
      std::atomic<bool> stop{false};
      std::exception_ptr failure;
      pool_.OnEachThread([&](int thread) {
        if (thread == 0) {
          try {
            if (next && !aligned) Form(*next, x, done, I);
            else if (done) Add(*done, I);
            if (done) tick(c * ChunkNodes);
          } catch (...) {
            failure = std::current_exception();
            stop = true;
          }
        }
        Evaluate(now, start, taken, stop);
      });
      if (failure) std::rethrow_exception(failure);
    }
    Add(chunks_[(chunks - 1) % 3], I);
    tick(count);
    if (aligned) x = start.Node(count);
    values_.End(count, walk_.Pass());
  }

 private:
  // Nodes a thread takes at a time: a few microseconds of work, so that the threads
  // finish a chunk close together; the shared counter is still touched rarely.
  static constexpr int kBlock = 256;

  struct Chunk {
    std::vector<double> xs, fs;
    std::vector<int> todo;       // the nodes whose value is still to be evaluated
    int base = 0;                // the pass's index of the first node
    int count = 0, todoCount = 0;  // nodes formed, and how many of them need evaluating
    double next = 0;             // the node after the last one formed
    // Where the pass is aligned nothing is formed: the even nodes are evaluated where
    // they lie, the odd ones' values are the previous pass's.
    void Reset(int first, int n, bool aligned) {
      xs.resize(n);
      fs.resize(n);
      todo.resize(n);
      base = first;
      count = aligned ? n : 0;
      todoCount = aligned ? (n + 1) / 2 : 0;
      next = 0;
    }
  };

  // Takes blocks of nodes from the shared counter until none is left or a stop.
  template <class Node>
  static void ForBlocks(int n, std::atomic<int>& taken, const std::atomic<bool>& stop, Node node) {
    for (;;) {
      if (stop) return;
      const int b = taken.fetch_add(kBlock);
      if (b >= n) return;
      const int e = std::min(n, b + kBlock);
      for (int t = b; t < e; ++t) node(t);
    }
  }

  void Evaluate(Chunk& chunk, const NodeWalk& start, std::atomic<int>& taken, const std::atomic<bool>& stop) const {
    double* fs = chunk.fs.data();
    if (start.Aligned()) {
      const int base = chunk.base;
      ForBlocks(chunk.todoCount, taken, stop, [&](int t) { fs[2 * t] = f_(start.Node(base + 2 * t)); });
    } else {
      const double* xs = chunk.xs.data();
      const int* todo = chunk.todo.data();
      ForBlocks(chunk.todoCount, taken, stop, [&](int t) { fs[todo[t]] = f_(xs[todo[t]]); });
    }
  }

  // Forms the nodes of `into` from x on, taking what values it can from the previous
  // pass, and in the same loop adds up (and keeps) `add` if given. Forming stops at a
  // node whose successor overflows; adding is checked as it goes.
  void Form(Chunk& into, double& x, const Chunk* add, double& I) {
    // Plain pointers and locals: stores into the arrays cannot then be taken to change
    // the chunks' own fields, which would be reloaded at every node.
    const int n = int(into.xs.size()), base = into.base;
    double* xs = into.xs.data();
    double* fs = into.fs.data();
    int* todo = into.todo.data();
    const int m = add ? add->count : 0, addBase = add ? add->base : 0;
    const double* added = add ? add->fs.data() : nullptr;
    NodeWalk walk = walk_;
    double xi = x, Ii = I;
    bool overflows = false;
    int i = 0, t = 0;
    for (; i < n && !overflows; ++i) {
      xs[i] = xi;
      if (!walk.Take(base + i, xi, fs[i])) todo[t++] = i;
      xi = walk.Step(xi);
      overflows = !std::isfinite(xi);
      if (i < m) walk.Add(addBase + i, added[i], Ii, I);
    }
    into.count = i;
    into.todoCount = t;
    into.next = xi;
    for (; i < m; ++i) walk.Add(addBase + i, added[i], Ii, I);
    x = xi;
    I = Ii;
    walk_ = walk;
    if (add) NodeWalk::Check(add->next, Ii, I);
  }

  // Adds up (and keeps) the values of a chunk, an aligned pass's odd nodes' values
  // taken from the previous pass here.
  void Add(const Chunk& chunk, double& I) {
    NodeWalk walk = walk_;
    const double* fs = chunk.fs.data();
    const int count = chunk.count, base = chunk.base;
    const bool aligned = walk.Aligned();
    double Ii = I;
    for (int i = 0; i < count; ++i) {
      double fx = fs[i];
      if (aligned) walk.Take(base + i, walk.Node(base + i), fx);
      walk.Add(base + i, fx, Ii, I);
    }
    I = Ii;
    walk_ = walk;
    NodeWalk::Check(chunk.next, Ii, I);
  }

  Function f_;
  WorkerPool& pool_;
  PassValues& values_;
  NodeWalk walk_;  // the current pass's, carried from chunk to chunk
  std::array<Chunk, 3> chunks_;
};

}  // namespace rgr
