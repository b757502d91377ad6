/*
 * Gets and gives back the memory behind a run's pass values: small stores go through malloc and
 * free, those of a huge page or more through one process-wide spare block under a mutex. A large
 * store freed by one run is offered as the spare, and a later large request takes it if it is big
 * enough.
 */
#include "PassValues.h"

#include <cstdlib>
#include <mutex>
#include <new>

#include "SpareStore.h"

namespace rgr {

namespace {

struct Spare {
  std::mutex mutex;
  SpareStore store;
};

Spare& TheSpare() {
  static Spare spare;
  return spare;
}

}  // namespace

void PassValues::Free::operator()(double* p) const {
  if (bytes < kHugePage) return std::free(p);
  Spare& spare = TheSpare();
  std::lock_guard lock(spare.mutex);
  spare.store.Keep({p, bytes}, SpareStore::Clock::now());
}

std::unique_ptr<double[], PassValues::Free> PassValues::Allocate(std::size_t nodes) {
  // At least one byte, since malloc(0) may return null, which would read as a failure here.
  const std::size_t bytes = std::max<std::size_t>(nodes * sizeof(double), 1);
  if (bytes < kHugePage) {
    void* p = std::malloc(bytes);
    if (!p) throw std::bad_alloc();
    return {static_cast<double*>(p), Free{bytes}};
  }
  Block block;
  {
    Spare& spare = TheSpare();
    std::lock_guard lock(spare.mutex);
    block = spare.store.Take(bytes);
  }
  if (!block.data) block = Block::Map(bytes);
  // The block's own size, which may exceed the request, goes to the deleter, because unmapping
  // needs the full length.
  return {static_cast<double*>(block.data), Free{block.bytes}};
}

SpareStore::Clock::duration PassValues::ReleaseIdleStore() {
  Spare& spare = TheSpare();
  std::lock_guard lock(spare.mutex);
  return spare.store.Release(SpareStore::Clock::now());
}

std::size_t PassValues::KeptStoreBytes() {
  Spare& spare = TheSpare();
  std::lock_guard lock(spare.mutex);
  return spare.store.KeptBytes();
}

}  // namespace rgr
