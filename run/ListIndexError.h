// A curve for a chart series that does not exist: a run with more parameter values
// than the chart has series (WindowShape.h) ends with it, as the chart itself would.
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
