// Sums the interior nodes of a pass with the integrand evaluated on all cores, to the
// same bits and the same point of fault as SequentialNodes, walking the nodes in the
// same way (NodeWalk.h). The nodes are still formed one after another by repeated
// addition and the values still added in order; only the evaluations, which do not
// depend on each other, are shared out.
//
// A pass is one job of the pool, cut into short chunks that pass through a ring of
// slots. The calling thread owns the order: it forms a chunk's nodes (taking what
// values it can from the previous pass) into a free slot, adds up the oldest chunk
// once all its values are in, in the same loop where it can (two independent chains
// that hide each other's latency), and evaluates whenever it has neither to do. On
// many cores, where that loop is what every other thread waits for, a second thread
// forms the nodes instead, evaluating whenever it has none to form. Every
// thread takes blocks of the nodes left to evaluate from one shared position that runs
// through the chunks in order, so no thread waits for the others at a chunk's end: the
// sums trail behind on the owner while the evaluations go on ahead, as far as the ring
// reaches. Blocks shrink towards the pass's end so that the threads finish it close
// together. A thread that finds nothing formed yet waits yielding its core (Backoff.h),
// so that a core shared with another process goes to whoever has work.
//
// Where the pass takes no values, only every kAnchor-th node is stored, and a thread
// steps from it to the others of its block by the same additions: the nodes then
// cost the forming one addition each and no memory that other cores read, where
// storing each of them made the owner the pass's bottleneck on many cores.
// Where every node is known to be x + i*h exactly (a placed pass, NodeWalk.h) nothing
// is formed at all: the owner hands the slots out, the threads evaluate the nodes
// where they lie (only the new ones where the pass is aligned), and the adding
// takes the others' values from the previous pass. A fault or a cancel in the owner's
// work stops every thread at its next block, and the pass leaves once the blocks in
// flight are done; a node whose successor overflows ends the forming, and the owner
// meets that fault when it adds the chunk.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "Backoff.h"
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
    // The forming's walk and the adding's, each on its own thread, from one start.
    const NodeWalk start(values_.Begin(x, h, count), x, h);
    formWalk_ = addWalk_ = start;
    Shared shared{count, (count + kChunk - 1) / kChunk, pool_.Threads(), start.Placed(),
                  !start.Placed() && !start.Pass().taken,
                  !start.Placed() && pool_.Threads() >= kFormingApartFrom};
    std::exception_ptr failure;
    pool_.OnEachThread([&](int thread) {
      if (thread == 1 && shared.formingApart) {
        FormAll(shared, start, x);
        return Evaluate(shared, start, nullptr);
      }
      if (thread != 0) return Evaluate(shared, start, nullptr);
      try {
        Own(shared, start, x, I, tick);
      } catch (...) {
        failure = std::current_exception();
        shared.stop.store(true, std::memory_order_relaxed);
      }
    });
    if (failure) std::rethrow_exception(failure);
    if (shared.placed) x = start.Node(count);
    values_.End(count, (shared.placed ? addWalk_ : formWalk_).Pass());
  }

 private:
  // Nodes a chunk holds. The ring holds kSlots of them, so that the evaluations run up
  // to (kSlots - 1) chunks ahead of the adding: far enough that a thread held up for a
  // while holds up nobody, and within one progress step, so that a cancel stops the
  // evaluations within ChunkNodes nodes.
  static constexpr int kChunk = 2048;
  static constexpr int kSlots = 16;
  static_assert(ChunkNodes % kChunk == 0 && (kSlots - 1) * kChunk <= ChunkNodes);
  static constexpr std::size_t kLine = 64;  // a cache line
  // Nodes a thread takes at a time, at most (a few microseconds of work: the shared
  // position is touched rarely) and at least, towards the pass's end.
  static constexpr int kBlock = 256;
  static constexpr int kSmallestBlock = 16;
  // From how many threads a pass's nodes are formed on a thread of their own: with
  // fewer, the owner forms them itself, in one loop with its adding, which costs less
  // than the two apart (measured on 2, 4, 8 and 12 cores); with more, that loop is what
  // every other thread waits for (measured on 15).
  static constexpr int kFormingApartFrom = 14;
  // Every block but a chunk's last starts at a multiple of it: the nodes stored where
  // the others are stepped to.
  static constexpr int kAnchor = kSmallestBlock;
  static_assert(kBlock % kAnchor == 0 && kChunk % kAnchor == 0);

  struct Chunk {
    std::vector<double> xs = std::vector<double>(kChunk), fs = std::vector<double>(kChunk);
    std::vector<int> todo = std::vector<int>(kChunk);  // the nodes whose value is still to be evaluated
    std::vector<double> anchors = std::vector<double>(kChunk / kAnchor);  // every kAnchor-th node
    int base = 0;   // the pass's index of the first node
    int count = 0;  // nodes formed
    double next = 0;  // the node after the last one formed
    // How many of them need evaluating; read by threads that may find the slot
    // already holding a later chunk, which their taking then sees and refuses.
    std::atomic<int> todoCount{0};
    // Of those, how many are in fs; added to by every thread, so on a line of its own,
    // away from what the owner reads at every chunk.
    alignas(kLine) std::atomic<int> evaluated{0};
  };

  // One pass's state between its threads. The position is a chunk's number in its
  // high half and the next of its nodes to evaluate in its low half; it moves to the
  // next chunk as the last block of one is taken, so while it stands in a chunk, that
  // chunk has work left and keeps its slot.
  // The position, taken from by every thread, and what only the owner writes stand on
  // lines of their own, so that neither holds up the other, nor the owner's own
  // locals beside them on its stack.
  struct alignas(kLine) Shared {
    int count, chunks, threads;
    bool placed;
    bool anchored;  // nodes stepped to from anchors: the pass takes no values
    bool formingApart;  // the nodes formed on a thread of their own (FormAll)
    alignas(kLine) std::atomic<std::int64_t> position{0};
    alignas(kLine) std::atomic<int> formed{0};  // chunks whose nodes are in their slots
    std::atomic<bool> stop{false};
    alignas(kLine) std::atomic<int> added{0};  // chunks added up: their slots are free
  };
  static std::int64_t At(int chunk, int offset) { return std::int64_t(chunk) << 32 | unsigned(offset); }
  static int ChunkOf(std::int64_t position) { return int(position >> 32); }

  Chunk& Slot(int chunk) { return chunks_[chunk % kSlots]; }

  // A block of nodes taken to evaluate.
  struct Block {
    int chunk, first, count;
  };
  enum class Taking { taken, notFormed, none };

  // At most `most` nodes.
  Taking Take(Shared& shared, Block& block, int most) {
    std::int64_t at = shared.position.load(std::memory_order_acquire);
    for (;;) {
      const int c = ChunkOf(at), offset = int(at & 0xFFFFFFFF);
      if (c >= shared.chunks) return Taking::none;
      if (shared.formed.load(std::memory_order_acquire) <= c) return Taking::notFormed;
      const int todo = Slot(c).todoCount.load(std::memory_order_relaxed);
      const int left = todo - offset;
      const std::int64_t passLeft = std::int64_t(shared.chunks - 1 - c) * kChunk + left;
      const int share = int(std::max<std::int64_t>(kSmallestBlock, passLeft / (2 * shared.threads)));
      const int n = std::min({left, most, share / kAnchor * kAnchor});
      const std::int64_t after = n < left ? at + n : At(c + 1, 0);
      if (shared.position.compare_exchange_weak(at, after, std::memory_order_acq_rel)) {
        block = {c, offset, n};
        return Taking::taken;
      }
    }
  }

  // Evaluates blocks until none is left (or, for the owner, until one is done).
  void Evaluate(Shared& shared, const NodeWalk& start, bool* one) {
    Backoff backoff;
    while (!shared.stop.load(std::memory_order_relaxed)) {
      Block block;
      // The owner takes the smallest blocks: while it evaluates, nothing is added, and
      // where the adding is what the pass waits for, a long block held it all up.
      const Taking taking = Take(shared, block, one ? kSmallestBlock : kBlock);
      if (taking == Taking::none) return;
      if (taking == Taking::notFormed) {
        if (one) return;
        backoff.Wait();
        continue;
      }
      backoff.Reset();
      Chunk& chunk = Slot(block.chunk);
      double* fs = chunk.fs.data();
      const int end = block.first + block.count;
      if (shared.placed) {
        // Only the new nodes, the even ones, where the odd ones are the previous pass's:
        // those are copied beside them, so that the owner reads one array.
        const int base = chunk.base;
        if (start.Aligned()) {
          const double* taken = start.Pass().taken + base / 2;
          for (int t = block.first; t < end; ++t) {
            fs[2 * t] = f_(start.Node(base + 2 * t));
            if (2 * t + 1 < chunk.count) fs[2 * t + 1] = taken[t];
          }
        } else {
          for (int t = block.first; t < end; ++t) fs[t] = f_(start.Node(base + t));
        }
      } else if (shared.anchored) {
        // A few steps ahead of the evaluations, as on one core (SequentialNodes.h).
        constexpr int kAhead = 4;
        double xi = chunk.anchors[block.first / kAnchor];
        for (int t = block.first; t < end; t += kAhead) {
          const int n = std::min(end - t, kAhead);
          double xs[kAhead];
          for (int i = 0; i < n; ++i) {
            xs[i] = xi;
            xi = start.Step(xi);
          }
          for (int i = 0; i < n; ++i) fs[t + i] = f_(xs[i]);
        }
      } else {
        const double* xs = chunk.xs.data();
        const int* todo = chunk.todo.data();
        for (int t = block.first; t < end; ++t) fs[todo[t]] = f_(xs[todo[t]]);
      }
      chunk.evaluated.fetch_add(block.count, std::memory_order_release);
      if (one) {
        *one = true;
        return;
      }
    }
  }

  // The owner's loop: forms chunks as slots come free (unless a thread of their own
  // does; in a placed pass it hands out the slots), adds them up in order as their
  // values come in, and evaluates in between.
  template <class Tick>
  void Own(Shared& shared, const NodeWalk& start, double& x, double& I, Tick& tick) {
    int added = 0;
    bool overflowed = false;  // a formed node's successor: nothing after it is formed
    Backoff backoff;
    while (added < shared.chunks) {
      const int formed = shared.formed.load(std::memory_order_acquire);
      Chunk* ready = added < formed && Complete(shared, added) ? &Slot(added) : nullptr;
      if (!shared.formingApart && formed < shared.chunks && formed - added < kSlots && !overflowed) {
        Chunk& into = Slot(formed);
        const int first = formed * kChunk, n = std::min(shared.count - first, kChunk);
        into.base = first;
        into.evaluated.store(0, std::memory_order_relaxed);
        if (shared.placed) {
          into.count = n;
          into.todoCount.store(start.Aligned() ? (n + 1) / 2 : n, std::memory_order_relaxed);
          if (ready) Add(*ready, I);
        } else {
          overflowed = shared.anchored ? !Form<true>(into, n, x, ready, I) : !Form<false>(into, n, x, ready, I);
        }
        shared.formed.store(formed + 1, std::memory_order_release);
      } else if (ready) {
        Add(*ready, I);
      } else {
        bool done = false;
        Evaluate(shared, start, &done);
        if (!done) backoff.Wait();
        continue;
      }
      backoff.Reset();
      if (ready) {
        shared.added.store(++added, std::memory_order_release);
        const int end = std::min(shared.count, added * kChunk);
        if (end % ChunkNodes == 0 || end == shared.count) tick(end);
      }
    }
  }

  // The forming thread's loop: forms the chunks into their slots as the adding frees
  // them, and evaluates while it waits, until every chunk is formed or a node's
  // successor overflows; x is left one step past the last node formed.
  void FormAll(Shared& shared, const NodeWalk& start, double& x) {
    Backoff backoff;
    for (int formed = 0; formed < shared.chunks && !shared.stop.load(std::memory_order_relaxed);) {
      if (formed - shared.added.load(std::memory_order_acquire) >= kSlots) {
        bool done = false;
        Evaluate(shared, start, &done);
        if (!done) backoff.Wait();
        continue;
      }
      backoff.Reset();
      Chunk& into = Slot(formed);
      const int first = formed * kChunk, n = std::min(shared.count - first, kChunk);
      into.base = first;
      into.evaluated.store(0, std::memory_order_relaxed);
      double none = 0;
      const bool whole = shared.anchored ? Form<true>(into, n, x, nullptr, none) : Form<false>(into, n, x, nullptr, none);
      shared.formed.store(++formed, std::memory_order_release);
      if (!whole) return;
    }
  }

  // All of the chunk's values are in: the position has left it and its blocks are done.
  bool Complete(Shared& shared, int chunk) {
    if (ChunkOf(shared.position.load(std::memory_order_acquire)) <= chunk) return false;
    Chunk& slot = Slot(chunk);
    return slot.evaluated.load(std::memory_order_acquire) == slot.todoCount.load(std::memory_order_relaxed);
  }

  // Forms n nodes into `into` from x on, taking what values it can from the previous
  // pass, or only its anchors where it takes none, and in the same loop adds up (and
  // keeps) `add` if given. Forming stops at a node whose successor overflows (false
  // then); adding is checked as it goes.
  template <bool anchored>
  bool Form(Chunk& into, int n, double& x, const Chunk* add, double& I) {
    // Plain pointers and locals: stores into the arrays cannot then be taken to change
    // the chunks' own fields, which would be reloaded at every node.
    const int base = into.base;
    double* xs = into.xs.data();
    double* fs = into.fs.data();
    int* todo = into.todo.data();
    double* anchors = into.anchors.data();
    const int m = add ? add->count : 0, addBase = add ? add->base : 0;
    const double* added = add ? add->fs.data() : nullptr;
    NodeWalk walk = formWalk_;
    double xi = x, Ii = I;
    bool overflows = false;
    int i = 0, t = 0;
    for (; i < n && !overflows; ++i) {
      if (anchored) {
        if (i % kAnchor == 0) anchors[i / kAnchor] = xi;
      } else {
        xs[i] = xi;
        if (!walk.Take(base + i, xi, fs[i])) todo[t++] = i;
      }
      xi = walk.Step(xi);
      overflows = !std::isfinite(xi);
      if (i < m) walk.Add(addBase + i, added[i], Ii, I);
    }
    into.count = i;
    into.todoCount.store(anchored ? i : t, std::memory_order_relaxed);
    into.next = xi;
    for (; i < m; ++i) walk.Add(addBase + i, added[i], Ii, I);
    x = xi;
    I = Ii;
    formWalk_ = walk;
    if (add) NodeWalk::Check(add->next, Ii, I);
    return !overflows;
  }

  // Adds up (and keeps) the values of a chunk, an aligned pass's odd nodes' values
  // copied from the previous pass by the threads that evaluated the even ones.
  void Add(const Chunk& chunk, double& I) {
    NodeWalk walk = addWalk_;
    const double* fs = chunk.fs.data();
    const int count = chunk.count, base = chunk.base;
    double Ii = I;
    for (int i = 0; i < count; ++i) walk.Add(base + i, fs[i], Ii, I);
    if (walk.Aligned()) walk.Took(count / 2);
    I = Ii;
    addWalk_ = walk;
    if (!walk.Placed()) NodeWalk::Check(chunk.next, Ii, I);
  }

  Function f_;
  WorkerPool& pool_;
  PassValues& values_;
  // The current pass's walks, carried from chunk to chunk: the forming's takes values
  // from the previous pass, the adding's keeps them for the next.
  NodeWalk formWalk_, addWalk_;
  std::array<Chunk, kSlots> chunks_;
};

}  // namespace rgr
