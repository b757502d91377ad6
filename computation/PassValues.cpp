#include "PassValues.h"

#include <sys/mman.h>

#include <new>

namespace rgr {

std::unique_ptr<double[], PassValues::Free> PassValues::Allocate(std::size_t nodes) {
  constexpr std::size_t kHugePage = std::size_t{2} << 20;
  const std::size_t bytes = std::max<std::size_t>(nodes * sizeof(double), 1);
  const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  void* p = bytes >= kHugePage ? std::aligned_alloc(kHugePage, rounded) : std::malloc(bytes);
  if (!p) throw std::bad_alloc();
  // Only advice: where the kernel gives no huge pages, small ones serve.
  if (bytes >= kHugePage) madvise(p, rounded, MADV_HUGEPAGE);
  return std::unique_ptr<double[], Free>(static_cast<double*>(p));
}

}  // namespace rgr
