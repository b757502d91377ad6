// The class's variants as a Moodle question bank (Moodle XML): a category named after
// the seed, one numerical question a variant, its text the task with the variant's ten
// entries, its answer the integral the program computes for them. Moodle's "random
// question from the category" then gives each student a variant and grades the answer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "run/Entries.h"

namespace rgr {

// The answer is accepted within `tolerance` relative to the integral, or, for 0, within
// half a unit in the 10th significant digit, as the window shows it. UTF-8.
std::string MoodleQuiz(const std::vector<EntryTexts>& variants, std::uint64_t seed, char16_t separator,
                       double tolerance);

// Half a unit in the 10th significant digit of `value`; 0 for 0.
double TenthDigitTolerance(double value);

}  // namespace rgr
