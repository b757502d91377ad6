// Variants of the task for a teacher to hand out: entry texts a course would give, each
// known to run cleanly, the same for the same seed on any machine and library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "run/RunRecord.h"

namespace rgr {

inline constexpr int kMostVariants = 1000;

// `count` distinct variants, each checked by running it: the integral found within its
// Km at pass 3 or later, every table cell a number (no Err, the run not failed), two to
// four parameter values, the last of them Ak itself. Reals are short decimals with
// `separator`. The variants of a seed do not depend on the separator, and fewer of them
// are the first of more. Throws std::invalid_argument for a count outside
// 1 … kMostVariants, std::runtime_error where too many candidates fail (never seen).
std::vector<EntryTexts> MakeVariants(int count, std::uint64_t seed, char16_t separator);

// The variants file: the header "Вариант;C;D;Eps;Km;Xn;Dx;N;An;Ak;Da", then one line a
// variant numbered from 1, fields separated by ';', lines ending in "\n"; UTF-8, no BOM.
std::string VariantsFileText(const std::vector<EntryTexts>& variants);

}  // namespace rgr
