#include "PassValues.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

namespace rgr {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// The last run's store, kept for the next one: fresh memory from the kernel, page by
// page, costs a good share of a run on a virtual machine. It is marked free meanwhile,
// so the kernel still takes its pages back when memory runs short.
struct Spare {
  std::mutex mutex;
  void* block = nullptr;
  std::size_t bytes = 0;
};

Spare& TheSpare() {
  static Spare spare;
  return spare;
}

std::size_t Rounded(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

}  // namespace

void PassValues::Free::operator()(double* p) const {
  if (bytes < kHugePage) return std::free(p);
  Spare& spare = TheSpare();
  std::lock_guard lock(spare.mutex);
  if (spare.block && spare.bytes >= bytes) return std::free(p);
  std::free(spare.block);
  madvise(p, bytes, MADV_FREE);
  spare.block = p;
  spare.bytes = bytes;
}

std::unique_ptr<double[], PassValues::Free> PassValues::Allocate(std::size_t nodes) {
  const std::size_t bytes = std::max<std::size_t>(nodes * sizeof(double), 1);
  if (bytes < kHugePage) {
    void* p = std::malloc(bytes);
    if (!p) throw std::bad_alloc();
    return {static_cast<double*>(p), Free{bytes}};
  }
  const std::size_t rounded = Rounded(bytes);
  Spare& spare = TheSpare();
  {
    std::lock_guard lock(spare.mutex);
    if (spare.block && spare.bytes >= rounded) {
      void* p = std::exchange(spare.block, nullptr);
      return {static_cast<double*>(p), Free{std::exchange(spare.bytes, 0)}};
    }
  }
  void* p = std::aligned_alloc(kHugePage, rounded);
  if (!p) throw std::bad_alloc();
  // Only advice: where the kernel gives no huge pages, small ones serve.
  madvise(p, rounded, MADV_HUGEPAGE);
  return {static_cast<double*>(p), Free{rounded}};
}

}  // namespace rgr
