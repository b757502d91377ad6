// Sets the x87 unit to a 64-bit significand and rounding to nearest, and SSE to rounding
// to nearest with subnormals kept (sums are formed there, ExtendedSum.h), for as long as
// the object lives, and restores what it found. Linux starts threads that way, but a
// library or a caller may have changed it (fesetround changes both); every computing
// entry point holds one.
#pragma once

#include <cstdint>

namespace rgr::x87 {

class ExtendedPrecision {
 public:
  ExtendedPrecision();
  ~ExtendedPrecision();
  ExtendedPrecision(const ExtendedPrecision&) = delete;
  ExtendedPrecision& operator=(const ExtendedPrecision&) = delete;

 private:
  std::uint16_t saved_;
  std::uint32_t savedSse_;
};

// The control words in force, for tests.
std::uint16_t ControlWord();
void SetControlWord(std::uint16_t cw);
std::uint32_t SseControl();
void SetSseControl(std::uint32_t csr);

}  // namespace rgr::x87
