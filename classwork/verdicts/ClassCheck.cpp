#include "ClassCheck.h"

#include "SeparatorHint.h"
#include "run/RunCommand.h"
#include "texts/NumberTexts.h"

namespace rgr {

std::optional<CheckedClass> CheckClass(const VariantsFile& file, const std::u16string& caption, char16_t separator,
                                       double tolerance, const GoOn& goOn) {
  CheckedClass checked;
  checked.notes = file.warnings;
  const int total = VariantCount(file);
  int done = 0;
  bool calledOff = false;
  RunSetup setup;
  setup.caption = caption;
  setup.separator = separator;
  setup.compute = [&](const Work& work) {
    work([&](int, int, double) {
      calledOff = !goOn(done, total);
      return !calledOff;
    });
  };
  for (const VariantsLine& line : file.lines) {
    if (line.kind == VariantsLine::Bad) {
      checked.notes.push_back(line.problem);
      continue;
    }
    if (!goOn(done, total)) return std::nullopt;
    RunRecord run = RunCommand(line.variant.entries, setup);
    if (calledOff) return std::nullopt;
    const SlipRemedy remedy = SlipRemedy::MendTheFile;
    if (std::u16string hint = SeparatorHint(run, line.variant.line, remedy); !hint.empty())
      checked.notes.push_back(std::move(hint));
    Verdict verdict = Judge(line.variant, run, tolerance, remedy);
    checked.right += verdict.kind == Verdict::Right;
    checked.unchecked += Unchecked(verdict);
    checked.variants.push_back({line.variant, std::move(run), std::move(verdict)});
    ++done;
  }
  return checked;
}

std::u16string TallyText(int right, int done, int unchecked) {
  std::u16string tally = u"верно " + IntegerText(right) + u" из " + IntegerText(done);
  if (unchecked > 0) tally += u", не проверено " + IntegerText(unchecked);
  return tally;
}

}  // namespace rgr
