// The integrand's values at the nodes of the last trapezoid pass, kept so that the next
// pass can take them where its nodes are the same. Pass k + 1's node 2i and pass k's
// node i are formed by different chains of additions (Trapezoid.h), so they coincide
// for some limits in every pass and for others hardly ever: each pair is compared bit
// for bit, and a value is taken only where the two doubles are equal; or, where both
// passes' steps provably never round (ExactSteps.h) and start half a step apart, every
// pair is equal without comparing (an aligned pass). f being a pure
// function of its stored argument, a taken value is the very bits a fresh evaluation
// would give, so nothing the user sees changes: not the sum, not where a fault stops.
//
// A pass keeps its values in one of two regions, the one its predecessor did not use,
// so that it reads the previous pass's values and writes its own without moving any.
// Memory is bounded by kMaxBytes for both regions together: a pass with more nodes than
// kMaxNodes keeps nothing, so the first such pass still takes values from the one
// before, and every later pass evaluates all its nodes. A pass that could take values
// but found fewer than one node in eight to take stops the keeping too: where the
// nodes have drifted apart they stay apart, and writing values nobody takes only costs
// memory and time. The store is reserved once for the run and filled as passes go;
// pages never written are never resident. It asks for huge pages, and a run soon after
// gets it again (SpareStore.h): fresh memory, taken from the kernel a small page at a
// time, costs more than the reuse saves on a virtual machine.
//
// Use: Begin(first node, h, count) before a pass; then, for its nodes in order, the
// returned Pass's Take at each one (it follows the previous pass's nodes along) and
// Keep with the value added; End(count, pass) once the pass is complete. In an aligned
// pass Take does not look at x, so a summer need not form the nodes to take values. A
// pass that ends in a fault or a cancel leaves nothing to take. A store for no passes
// keeps nothing: it is the store of a run that takes no values.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "ExactSteps.h"
#include "ExtendedSum.h"
#include "SpareStore.h"

namespace rgr {

class PassValues {
 public:
  static constexpr std::size_t kMaxBytes = std::size_t{256} << 20;
  // Pass 24 (2^24 - 1 nodes) is the last to keep its values, pass 25 the last to take
  // any: with pass 23's beside them, 192 MiB.
  static constexpr int kMaxNodes = (1 << 24) - 1;
  static_assert((std::size_t{kMaxNodes} + kMaxNodes / 2) * sizeof(double) <= kMaxBytes);

  // The same double to the bit.
  static bool Same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

  // One pass's view of the store. Summers copy it into locals for their loops.
  struct Pass {
    double* keep = nullptr;         // where this pass's values go; none if null
    const double* taken = nullptr;  // the previous pass's values; none to take if null
    double xo = 0, ho = 0;          // the previous pass's next node, and its step
    int hits = 0;                   // values taken so far
    bool exact = false;             // its steps never round (ExactSteps.h)
    bool aligned = false;           // every odd node is the previous pass's, without a doubt

    // Node `i` (0-based) of this pass lies at x; where it is the previous pass's node
    // i / 2 to the bit, fx receives that node's value. Called for every node in order,
    // so that the previous pass's nodes are formed alongside by their own additions,
    // unless both passes' nodes are known to fall on each other (aligned).
    bool Take(int i, double x, double& fx) {
      if (!taken || (i & 1) == 0) return false;
      if (!aligned) {
        const double o = xo;
        xo = x87::Sum(xo, ho);
        if (!Same(x, o)) return false;
      }
      fx = taken[i >> 1];
      ++hits;
      return true;
    }
    void Keep(int i, double fx) const {
      if (keep) keep[i] = fx;
    }
  };

  // For a run of at most `passes` passes: the regions the last pass that may keep its
  // values (at most maxNodes of them; fewer in tests) and the pass before it need. The
  // run's last pass keeps nothing: no pass comes after it to take its values.
  explicit PassValues(int passes, int maxNodes = kMaxNodes)
      : last_(LastKeeping(passes, maxNodes)),
        big_((1 << last_) - 1),
        store_(Allocate(std::size_t(big_) + big_ / 2)) {}

  // The pass whose first node is x, with step h and `count` nodes (2^k - 1 in pass k).
  Pass Begin(double x, double h, int count) {
    Pass pass;
    const bool whole = count > 0 && std::has_single_bit(unsigned(count) + 1);
    const int k = std::bit_width(unsigned(count));
    pass.exact = ExactSteps(x, h, count);
    if (whole && kept_ > 0 && count == 2 * kept_ + 1) {
      pass.taken = Region(k - 1);
      pass.xo = first_;
      pass.ho = h_;
      // Both passes' nodes are then x + j*h and first_ + i*h_ exactly.
      pass.aligned = pass.exact && exact_ && Same(h_, 2 * h) && Same(first_, x + h);
    }
    keeping_ = whole && k <= last_ && worthKeeping_;
    if (keeping_) pass.keep = Region(k);
    first_ = x;
    h_ = h;
    exact_ = pass.exact;
    kept_ = 0;
    return pass;
  }

  // Gives the store a finished run left behind back to the kernel once it has been kept
  // for SpareStore::kIdle; returns how long until then, or zero when none is kept. The
  // window calls it after a run, and again after the time it returns.
  static SpareStore::Clock::duration ReleaseIdleStore();
  static std::size_t KeptStoreBytes();

  // The pass is complete: its values are there to take.
  void End(int count, const Pass& pass) {
    kept_ = keeping_ ? count : 0;
    if (pass.taken && pass.hits < count / 8) worthKeeping_ = false;
  }

 private:
  static int LastKeeping(int passes, int maxNodes) {
    int k = std::clamp(passes - 1, 0, 30);
    while (k > 0 && (std::int64_t{1} << k) - 1 > maxNodes) --k;
    return k;
  }
  // Pass `k`'s region: the large one for the last pass that keeps and every second one
  // before it, the small one for the others.
  double* Region(int k) const { return (k - last_) % 2 == 0 ? store_.get() : store_.get() + big_; }

  struct Free {
    std::size_t bytes;
    void operator()(double* p) const;
  };
  static std::unique_ptr<double[], Free> Allocate(std::size_t nodes);

  int last_;  // the last pass that may keep its values
  int big_;   // its nodes
  std::unique_ptr<double[], Free> store_;
  int kept_ = 0;  // nodes of the last pass whose values are in the store
  bool keeping_ = false, worthKeeping_ = true;
  double first_ = 0, h_ = 0;  // the current pass's first node and step
  bool exact_ = false;        // its nodes are first_ + j*h_ exactly (ExactSteps.h)
};

}  // namespace rgr
