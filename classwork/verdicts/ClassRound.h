// One round of a class, the same for the command line's batch and check and for the
// teacher's window: each of the file's lines in its order, a variant run as the Run
// button runs it (RunCommand.h), a number refused for its decimal mark told, the answer
// judged where a check is asked, the tally kept and each report named (ReportNames.h).
// The file comes read with its own decimal mark (VariantsFile::decimalMark).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Verdict.h"
#include "classwork/variants/VariantsFile.h"
#include "run/RunCommand.h"
#include "run/RunRecord.h"

namespace rgr {

struct RoundSetup {
  RunSetup run;          // its separator is the file's decimal mark
  bool check = false;    // judge the answers
  double tolerance = 0;  // for the check: the relative difference an answer may have
  SlipRemedy remedy = SlipRemedy::Option;  // the command line's or the window's
};

// A variant done; the step's callee may take the run away.
struct RoundStep {
  const Variant& variant;
  RunRecord run;
  std::optional<Verdict> verdict;  // for a check
  std::u16string slip;             // the number refused for its decimal mark; empty: none
  const std::u16string& reportName;
};

struct RoundTally {
  int done = 0, right = 0, unchecked = 0, bad = 0;
};

// `badLine` hears each line that could not be read, `done` each variant as soon as it is
// done; either returning false ends the round at once, with nothing.
std::optional<RoundTally> PlayRound(const VariantsFile& file, const RoundSetup& setup,
                                    const std::function<bool(const std::u16string& problem)>& badLine,
                                    const std::function<bool(RoundStep& step)>& done);

}  // namespace rgr
