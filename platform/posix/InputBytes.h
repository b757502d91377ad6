// The batch's input, read whole before anything else opens a file: a named pipe, a
// process substitution or /dev/stdin gives its lines once, and Qt's start-up (its
// fonts, its plugins) may reuse a descriptor only after it was read. A non-blocking
// descriptor is waited on, never spun on; a failed read is an error, never an end.
#pragma once

#include <cerrno>
#include <cstddef>
#include <string>

namespace rgr {

// More than any batch needs (some eight million variants); beyond it the input is
// refused as too large rather than filling the memory (/dev/zero, a runaway pipe).
inline constexpr std::size_t kInputLimit = std::size_t(256) << 20;

struct InputBytes {
  std::string bytes;  // as read up to the end, or up to the failure
  int error = 0;      // the errno of the failed call (EFBIG past kInputLimit); 0: read to the end
};

// `n` bytes read into `in`; false, with EFBIG, where they would take it past kInputLimit.
inline bool Append(InputBytes& in, const char* block, std::size_t n) {
  if (in.bytes.size() + n > kInputLimit) {
    in.error = EFBIG;
    return false;
  }
  in.bytes.append(block, n);
  return true;
}

// Reads `fd` to its end.
InputBytes ReadToEnd(int fd);

// Opens the file `name`, taken as the bytes it is, and reads it to its end; "-" is
// standard input.
InputBytes ReadInput(const std::string& name);

}  // namespace rgr
