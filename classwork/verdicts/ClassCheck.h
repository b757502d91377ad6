// A class's answers checked in one go for a view to show: every variant of a file run
// as the window runs it and its answer judged, the runs kept as their records; a number
// refused for its decimal mark is to be mended in the file, the window having read the
// mark the file's numbers have. The
// check can be called off between variants and within one's integral; then it leaves
// nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Verdict.h"
#include "classwork/variants/VariantsFile.h"
#include "run/RunRecord.h"

namespace rgr {

struct CheckedVariant {
  Variant variant;
  RunRecord run;
  Verdict verdict;
  std::u16string reportName;  // its report's file name, without the extension
};

struct CheckedClass {
  std::vector<CheckedVariant> variants;  // the file's good lines, in its order
  // What the teacher should know besides: the file's warnings, the lines that could
  // not be read and the numbers refused for their decimal mark, in file order.
  std::vector<std::u16string> notes;
  int right = 0, unchecked = 0;
};

// Asked before each variant and, during its integral, after every chunk of nodes with
// the variants done so far and their total; false calls the check off.
using GoOn = std::function<bool(int done, int total)>;

// The boxes carry `caption`; the run's texts `separator`. Answers are judged as the
// window shows the integral, to its digits, or within the relative `tolerance`.
// Nothing when called off.
std::optional<CheckedClass> CheckClass(const VariantsFile& file, const std::u16string& caption, char16_t separator,
                                       double tolerance, const GoOn& goOn);

// "верно K из N", and ", не проверено M" where some were not.
std::u16string TallyText(int right, int done, int unchecked);

}  // namespace rgr
