/*
 * Walks a file's lines in order, runs each good one, judges it if asked, and hands the step to the
 * caller, whose callbacks can end the round by returning false; the tally is then lost.
 */
#include "ClassRound.h"

#include "SeparatorHint.h"
#include "classwork/variants/ReportNames.h"

namespace rgr {

std::optional<RoundTally> PlayRound(const VariantsFile& file, const RoundSetup& setup,
                                    const std::function<bool(const std::u16string& problem)>& badLine,
                                    const std::function<bool(RoundStep& step)>& done) {
  const std::vector<std::u16string> names = ReportNames(file);
  RoundTally tally;
  for (const VariantsLine& line : file.lines) {
    if (line.kind == VariantsLine::Bad) {
      ++tally.bad;
      if (!badLine(line.problem)) return std::nullopt;
      continue;
    }
    const Variant& variant = line.variant;
    // Names are taken by the count of good lines so far, not by line index, so `done` must grow
    // after this and bad lines must not raise it.
    RoundStep step{variant, RunCommand(variant.entries, setup.run), std::nullopt, {}, names[std::size_t(tally.done)]};
    step.slip = SeparatorHint(step.run, variant.line, setup.remedy);
    // Without checking, the verdict stays nullopt and `right` and `unchecked` stay zero.
    if (setup.check) {
      step.verdict = Judge(variant, step.run, setup.tolerance, setup.remedy);
      tally.right += step.verdict->kind == Verdict::Right;
      tally.unchecked += Unchecked(*step.verdict);
    }
    ++tally.done;
    if (!done(step)) return std::nullopt;
  }
  return tally;
}

}  // namespace rgr
