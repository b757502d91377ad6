// The failures a command can end with. The window shows what() in its error box,
// so each message is the exact text the user reads (UTF-8).
#pragma once

#include <stdexcept>
#include <string>

namespace rgr {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An entry text that is not a number of the expected kind.
class ConversionError : public Error {
 public:
  using Error::Error;
};

// A value too large for a double where it is stored.
class FloatingPointOverflow : public Error {
 public:
  FloatingPointOverflow() : Error("Floating point overflow") {}
};

// A request for a chart series that does not exist.
class ListIndexError : public Error {
 public:
  explicit ListIndexError(int index)
      : Error("List index out of bounds (" + std::to_string(index) + ")") {}
};

// Input asking for more values than the result arrays hold.
class CapacityError : public Error {
 public:
  using Error::Error;
};

}  // namespace rgr
