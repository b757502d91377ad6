// Sets the x87 unit to a 64-bit significand and rounding to nearest for as long as the
// object lives, and restores what it found. Linux starts threads that way, but a
// library or a caller may have changed it; every computing entry point holds one.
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
};

// The control word in force, for tests.
std::uint16_t ControlWord();
void SetControlWord(std::uint16_t cw);

}  // namespace rgr::x87
