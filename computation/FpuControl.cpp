#include "FpuControl.h"

namespace rgr::x87 {

namespace {
constexpr std::uint16_t kPrecisionAndRounding = 0x0F00;  // PC bits 8-9, RC bits 10-11
constexpr std::uint16_t kExtendedNearest = 0x0300;       // PC = 64-bit significand, RC = nearest
// SSE: RC bits 13-14, flush to zero bit 15, denormals are zero bit 6; all clear is
// rounding to nearest with subnormals kept.
constexpr std::uint32_t kSseRoundingAndFlush = 0xE040;
}  // namespace

std::uint16_t ControlWord() {
  std::uint16_t cw;
  asm volatile("fnstcw %0" : "=m"(cw) : : "memory");
  return cw;
}

void SetControlWord(std::uint16_t cw) { asm volatile("fldcw %0" : : "m"(cw) : "memory"); }

std::uint32_t SseControl() {
  std::uint32_t csr;
  asm volatile("stmxcsr %0" : "=m"(csr) : : "memory");
  return csr;
}

void SetSseControl(std::uint32_t csr) { asm volatile("ldmxcsr %0" : : "m"(csr) : "memory"); }

ExtendedPrecision::ExtendedPrecision() : saved_(ControlWord()), savedSse_(SseControl()) {
  const std::uint16_t wanted = (saved_ & ~kPrecisionAndRounding) | kExtendedNearest;
  if (wanted != saved_) SetControlWord(wanted);
  const std::uint32_t wantedSse = savedSse_ & ~kSseRoundingAndFlush;
  if (wantedSse != savedSse_) SetSseControl(wantedSse);
}

ExtendedPrecision::~ExtendedPrecision() {
  if (ControlWord() != saved_) SetControlWord(saved_);
  if (SseControl() != savedSse_) SetSseControl(savedSse_);
}

}  // namespace rgr::x87
