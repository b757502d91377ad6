// One candidate variant, drawn from the ranges a course's handouts keep to; whether it
// runs cleanly is for the caller to find out.
#pragma once

#include <random>

#include "run/RunRecord.h"

namespace rgr {

struct DrawnVariant {
  EntryTexts texts;
  int paramCount = 0;  // how many parameter values An, Ak, Da are meant to give
};

// Takes the same number of values from the generator whatever it draws, so that a seed
// gives the same candidates in the same order.
DrawnVariant DrawVariant(std::mt19937_64& generator, char16_t separator);

}  // namespace rgr
