// A request for a chart series that does not exist.
#pragma once

#include <string>

#include "computation/Errors.h"

namespace rgr {

class ListIndexError : public Error {
 public:
  explicit ListIndexError(int index)
      : Error(u"List index out of bounds (" + Utf16(std::to_string(index)) + u")") {}
};

}  // namespace rgr
