/*
 * Plays the round over a file with checking on and gathers its steps into one result. The caller's
 * goOn is asked before the first variant, between variants and from within a run's computation; a
 * refusal at any of these points discards everything gathered.
 */
#include "ClassCheck.h"

#include "ClassRound.h"
#include "texts/NumberTexts.h"

namespace rgr {

std::optional<CheckedClass> CheckClass(const VariantsFile& file, const std::u16string& caption, char16_t separator,
                                       double tolerance, const GoOn& goOn) {
  CheckedClass checked;
  checked.notes = file.warnings;
  const int total = VariantCount(file);
  int done = 0;
  bool calledOff = false;
  RoundSetup setup;
  setup.run.caption = caption;
  setup.run.separator = separator;
  setup.run.compute = [&](const Work& work) {
    work([&](int, int, double) {
      // Stopping the computation does not by itself end the round, so the refusal is remembered
      // for the step callback.
      calledOff = !goOn(done, total);
      return !calledOff;
    });
  };
  setup.check = true;
  setup.tolerance = tolerance;
  setup.remedy = SlipRemedy::MendTheFile;
  if (!goOn(done, total)) return std::nullopt;
  const std::optional<RoundTally> tally = PlayRound(
      file, setup,
      [&](const std::u16string& problem) {
        checked.notes.push_back(problem);
        return true;
      },
      [&](RoundStep& step) {
        // The run was cut short, so its record must not be kept; false makes PlayRound return
        // nothing.
        if (calledOff) return false;
        if (!step.slip.empty()) checked.notes.push_back(std::move(step.slip));
        checked.variants.push_back({step.variant, std::move(step.run), std::move(*step.verdict), step.reportName});
        done = int(checked.variants.size());
        // After the last variant goOn is not asked, so a finished check can no longer be called
        // off.
        return done == total || goOn(done, total);
      });
  if (!tally) return std::nullopt;
  checked.right = tally->right;
  checked.unchecked = tally->unchecked;
  return checked;
}

std::u16string TallyText(int right, int done, int unchecked) {
  std::u16string tally = u"верно " + IntegerText(right) + u" из " + IntegerText(done);
  if (unchecked > 0) tally += u", не проверено " + IntegerText(unchecked);
  return tally;
}

}  // namespace rgr
