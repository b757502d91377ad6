#include "SpareStore.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

#include <cstdint>
#include <new>
#include <utility>

namespace rgr {

#ifdef _WIN32

// Windows gives large pages only to a process with the right to lock pages: small ones,
// aligned to its 64 KiB allocation granularity rather than to a huge page.
Block Block::Map(std::size_t bytes) {
  const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  void* p = VirtualAlloc(nullptr, rounded, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (!p) throw std::bad_alloc();
  return {p, rounded};
}

void Block::Unmap() {
  if (data) VirtualFree(data, 0, MEM_RELEASE);
  *this = {};
}

#else

Block Block::Map(std::size_t bytes) {
  const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  // One huge page more than asked, so that an aligned run of them lies inside.
  void* p = mmap(nullptr, rounded + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  const std::uintptr_t start = std::uintptr_t(p), aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
  if (aligned > start) munmap(p, aligned - start);
  if (const std::size_t tail = start + kHugePage - aligned) munmap(reinterpret_cast<void*>(aligned + rounded), tail);
  // Only advice: where the kernel gives no huge pages, small ones serve.
  madvise(reinterpret_cast<void*>(aligned), rounded, MADV_HUGEPAGE);
  return {reinterpret_cast<void*>(aligned), rounded};
}

void Block::Unmap() {
  if (data) munmap(data, bytes);
  *this = {};
}

#endif

Block SpareStore::Take(std::size_t bytes) {
  if (kept_.bytes < bytes || !kept_.data) return {};
  return std::exchange(kept_, {});
}

void SpareStore::Keep(Block block, Clock::time_point now) {
  since_ = now;
  if (kept_.bytes > block.bytes) return block.Unmap();
  kept_.Unmap();
  kept_ = block;
}

SpareStore::Clock::duration SpareStore::Release(Clock::time_point now) {
  if (!kept_.data) return Clock::duration::zero();
  if (now - since_ < kIdle) return kIdle - (now - since_);
  kept_.Unmap();
  return Clock::duration::zero();
}

}  // namespace rgr
