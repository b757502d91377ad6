// The failures a command can end with; each layer adds its own kinds (ConversionError
// with the number texts, ListIndexError with the Run command, for a curve beyond the
// chart's series). The window shows Message() in its error box, so each message is the exact text the user reads. Messages are UTF-16 like the
// window's texts, so an entry quoted in one comes back exactly as typed, even where it
// holds something UTF-8 cannot carry (a lone surrogate); what() is its UTF-8 form.
#pragma once

#include <exception>
#include <string>

namespace rgr {

class Error : public std::exception {
 public:
  explicit Error(std::u16string message);
  const std::u16string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  std::u16string message_;
  std::string utf8_;
};

// A value too large for a double where it is stored.
class FloatingPointOverflow : public Error {
 public:
  FloatingPointOverflow() : Error(u"Floating point overflow") {}
};

// Input asking for more values than the result arrays hold.
class CapacityError : public Error {
 public:
  using Error::Error;
};

std::u16string Utf16(const std::string& ascii);
// Lone surrogates become U+FFFD: they have no UTF-8 form.
std::string Utf8(const std::u16string& s);

}  // namespace rgr
