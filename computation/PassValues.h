// The integrand's values at the nodes of the last trapezoid pass, kept so that the next
// pass can take them where its nodes are the same. Pass k + 1's node 2i and pass k's
// node i are formed by different chains of additions (Trapezoid.h), so they coincide
// for some limits in every pass and for others hardly ever: each pair is compared bit
// for bit, and a value is taken only where the two doubles are equal. f being a pure
// function of its stored argument, a taken value is the very bits a fresh evaluation
// would give, so nothing the user sees changes: not the sum, not where a fault stops.
//
// Memory is bounded by kMaxBytes: a pass with more nodes keeps nothing, so the first
// such pass still takes values from the one before, and every later pass evaluates
// all its nodes. A pass that could take values but found fewer than one node in eight
// to take stops the keeping too: where the nodes have drifted apart they stay apart,
// and writing values nobody takes only costs memory and time. The store is reserved once for the run and filled as passes go;
// pages never written are never resident. It asks for huge pages, and the next run
// gets it again: fresh memory, taken from the kernel a small page at a time, costs
// more than the reuse saves on a virtual machine.
//
// Use: Begin(first node, h, count) before a pass; then, for its nodes in order, the
// returned Pass's Take at each one (it follows the previous pass's nodes along) and
// Keep with the value added; End(count, pass) once the pass is complete. A pass that ends in
// a fault or a cancel leaves nothing to take.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <memory>

#include "Extended.h"

namespace rgr {

class PassValues {
 public:
  static constexpr std::size_t kMaxBytes = std::size_t{256} << 20;
  // 2^25 - 1 nodes: pass 25 is the last to keep its values, pass 26 the last to take any.
  static constexpr int kMaxNodes = int(kMaxBytes / sizeof(double)) - 1;

  // One pass's view of the store. Summers copy it into locals for their loops.
  struct Pass {
    double* keep = nullptr;         // where this pass's values go; none if null
    const double* taken = nullptr;  // the previous pass's values; none to take if null
    int shift = 0;                  // node i's candidate is taken[i >> shift]
    double xo = 0, ho = 0;          // the previous pass's next node, and its step
    int hits = 0;                   // values taken so far

    // Node `i` (0-based) of this pass lies at x; where it is the previous pass's node
    // (i + 1) / 2 to the bit, fx receives that node's value. Called for every node in
    // order, so that the previous pass's nodes are formed alongside by their own additions.
    bool Take(int i, double x, double& fx) {
      if (!taken || (i & 1) == 0) return false;
      const double o = xo;
      x87::AddTo(xo, ho);
      if (std::bit_cast<std::uint64_t>(x) != std::bit_cast<std::uint64_t>(o)) return false;
      fx = taken[i >> shift];
      ++hits;
      return true;
    }
    void Keep(int i, double fx) const {
      if (keep) keep[i] = fx;
    }
  };

  // For a run of at most `passes` passes: the store a pass of that many nodes needs,
  // within the bound (lower in tests).
  explicit PassValues(int passes, int maxNodes = kMaxNodes)
      : size_(passes <= 0 ? 0 : int(std::min<std::int64_t>((std::int64_t{1} << std::min(passes, 30)) - 1, maxNodes))),
        store_(Allocate(std::size_t(size_))) {}

  // The pass whose first node is x, with step h and `count` nodes.
  Pass Begin(double x, double h, int count) {
    Pass pass;
    const bool taking = kept_ > 0 && count == 2 * kept_ + 1;
    const bool keeping = count <= size_ && worthKeeping_;
    if (taking && keeping) {
      // Kept in place: node i of the last pass moves to where node 2i of this one goes,
      // from the top down so that nothing is overwritten before it moves.
      for (int i = kept_; i >= 1; --i) store_[2 * i - 1] = store_[i - 1];
    }
    if (taking) {
      pass.taken = store_.get();
      pass.shift = keeping ? 0 : 1;
      pass.xo = first_;
      pass.ho = h_;
    }
    if (keeping) pass.keep = store_.get();
    first_ = x;
    h_ = h;
    kept_ = 0;
    keeping_ = keeping;
    return pass;
  }

  // The pass is complete: its values are there to take.
  void End(int count, const Pass& pass) {
    kept_ = keeping_ ? count : 0;
    if (pass.taken && pass.hits < count / 8) worthKeeping_ = false;
  }

 private:
  struct Free {
    std::size_t bytes;
    void operator()(double* p) const;
  };
  static std::unique_ptr<double[], Free> Allocate(std::size_t nodes);

  int size_;
  std::unique_ptr<double[], Free> store_;
  int kept_ = 0;  // nodes of the last pass whose values are in the store
  bool keeping_ = false, worthKeeping_ = true;
  double first_ = 0, h_ = 0;  // the current pass's first node and step
};

}  // namespace rgr
