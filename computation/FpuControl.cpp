#include "FpuControl.h"

namespace rgr::x87 {

namespace {
constexpr std::uint16_t kPrecisionAndRounding = 0x0F00;  // PC bits 8-9, RC bits 10-11
constexpr std::uint16_t kExtendedNearest = 0x0300;       // PC = 64-bit significand, RC = nearest
}  // namespace

std::uint16_t ControlWord() {
  std::uint16_t cw;
  asm volatile("fnstcw %0" : "=m"(cw) : : "memory");
  return cw;
}

void SetControlWord(std::uint16_t cw) { asm volatile("fldcw %0" : : "m"(cw) : "memory"); }

ExtendedPrecision::ExtendedPrecision() : saved_(ControlWord()) {
  const std::uint16_t wanted = (saved_ & ~kPrecisionAndRounding) | kExtendedNearest;
  if (wanted != saved_) SetControlWord(wanted);
}

ExtendedPrecision::~ExtendedPrecision() {
  if (ControlWord() != saved_) SetControlWord(saved_);
}

}  // namespace rgr::x87
