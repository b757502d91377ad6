// An entry text that is not a number of the expected kind.
#pragma once

#include "computation/Errors.h"

namespace rgr {

class ConversionError : public Error {
 public:
  using Error::Error;
};

}  // namespace rgr
