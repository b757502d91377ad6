// Sums the interior nodes of a pass with the integrand evaluated on all cores, to the
// same bits and the same point of fault as SequentialNodes (Trapezoid.h). The nodes are
// still formed one after another by repeated addition and the values still added in
// order; only the evaluations, which do not depend on each other, are shared out.
// Chunks go through a pipeline: while every thread evaluates chunk c in small blocks
// taken from a common counter, the calling thread first forms the nodes of chunk c + 1
// and adds up the values of chunk c - 1 in one loop (two independent chains that hide
// each other's latency), then joins the evaluation. A fault or a cancel in the adding
// waits for the evaluations in flight before it leaves.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <exception>
#include <vector>

#include "Extended.h"
#include "Trapezoid.h"
#include "WorkerPool.h"

namespace rgr {

template <class Function>
class ParallelNodes {
 public:
  // f unchecked: an infinity or NaN marks an overflow at that node.
  ParallelNodes(Function f, WorkerPool& pool) : f_(f), pool_(pool) {}

  double Value(double x) const { return x87::Store(f_(x)); }

  template <class Tick>
  void Sum(double& x, double h, int count, double& I, Tick&& tick) const {
    const int chunks = (count + ChunkNodes - 1) / ChunkNodes;
    Chunk& first = chunks_[0];
    first.Reset(std::min(count, ChunkNodes));
    Form(first, x, h, nullptr, I);
    for (int c = 0; c < chunks; ++c) {
      Chunk& now = chunks_[c % 3];
      Chunk* next = c + 1 < chunks ? &chunks_[(c + 1) % 3] : nullptr;
      Chunk* done = c > 0 ? &chunks_[(c + 2) % 3] : nullptr;
      if (next) next->Reset(std::min(count - (c + 1) * ChunkNodes, ChunkNodes));
      std::atomic<int> taken{0};
      std::atomic<bool> stop{false};
      std::exception_ptr failure;
      pool_.Run(pool_.Threads(), [&](int part, int) {
        if (part == 0) {
          try {
            if (next) Form(*next, x, h, done, I);
            else if (done) Add(*done, I);
            if (done) tick(c * ChunkNodes);
          } catch (...) {
            failure = std::current_exception();
            stop = true;
          }
        }
        Evaluate(now, taken, stop);
      });
      if (failure) std::rethrow_exception(failure);
    }
    Add(chunks_[(chunks - 1) % 3], I);
    tick(count);
  }

 private:
  static constexpr int kBlock = 2048;

  struct Chunk {
    std::vector<double> xs, fs;
    int count = 0;           // nodes formed
    bool lastOverflows = false;  // x + h after the last node is beyond the double range
    void Reset(int n) {
      xs.resize(n);
      fs.resize(n);
      count = 0;
      lastOverflows = false;
    }
  };

  void Evaluate(Chunk& chunk, std::atomic<int>& taken, const std::atomic<bool>& stop) const {
    for (;;) {
      if (stop) return;
      const int b = taken.fetch_add(kBlock);
      if (b >= chunk.count) return;
      const int e = std::min(chunk.count, b + kBlock);
      for (int i = b; i < e; ++i) chunk.fs[i] = f_(chunk.xs[i]);
    }
  }

  // Forms the nodes of `into` from x on and, in the same loop, adds up `add` if given.
  // Forming stops at a node whose successor overflows; adding is checked as it goes.
  static void Form(Chunk& into, double& x, double h, Chunk* add, double& I) {
    using x87::Ext;
    const int n = int(into.xs.size());
    const int m = add ? add->count : 0;
    double xi = x, Ii = I;
    int i = 0;
    for (; i < n && !into.lastOverflows; ++i) {
      into.xs[i] = xi;
      xi = double(Ext(xi) + h);
      into.lastOverflows = !std::isfinite(xi);
      if (i < m) AddNodeValue(add->fs[i], Ii, I);
    }
    into.count = i;
    for (; i < m; ++i) AddNodeValue(add->fs[i], Ii, I);
    x = xi;
    I = Ii;
    if (add && add->lastOverflows) throw FloatingPointOverflow();
  }

  static void Add(const Chunk& chunk, double& I) {
    double Ii = I;
    for (int i = 0; i < chunk.count; ++i) AddNodeValue(chunk.fs[i], Ii, I);
    I = Ii;
    if (chunk.lastOverflows) throw FloatingPointOverflow();
  }

  Function f_;
  WorkerPool& pool_;
  mutable std::array<Chunk, 3> chunks_;
};

}  // namespace rgr
