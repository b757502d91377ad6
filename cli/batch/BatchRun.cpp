#include "BatchRun.h"

#include <chrono>
#include <optional>

#include "BatchProgress.h"
#include "tables/Summary.h"
#include "VariantResult.h"
#include "classwork/variants/VisibleText.h"
#include "classwork/verdicts/ClassCheck.h"
#include "classwork/verdicts/ClassRound.h"
#include "classwork/verdicts/SeparatorHint.h"
#include "classwork/verdicts/Verdict.h"
#include "platform/ApplicationTitle.h"
#include "platform/DecimalSeparator.h"
#include "platform/posix/OutputBytes.h"
#include "platform/posix/SystemReason.h"
#include "platform/QtText.h"
#include "platform/SaveFile.h"
#include "platform/VariantsSource.h"
#include "report/Report.h"
#include "report/StudentReport.h"
#include "run/RunCommand.h"

namespace rgr {

namespace {


// Runs a variant's integral on this thread, cancelled through its progress once it has
// run `seconds`: the progress comes after every chunk of nodes, milliseconds apart.
std::function<void(const Work&)> GivingUpAfter(double seconds) {
  return [seconds](const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work([&start, seconds](int, int, double) {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds;
    });
  };
}

// A line on standard error, what a file gave in it shown as VisibleText.h shows it: a
// name's escape sequence never reaches the terminal. Returns WriteOut's error.
int Say(std::FILE* err, const QString& message) {
  return WriteOut(err, (Text(VisibleText(message.toStdU16String())) + "\n").toStdString());
}

class Batch {
 public:
  Batch(std::FILE* out, std::FILE* err, const BatchSettings& settings, const VariantsFile& file)
      : out_(out),
        err_(err),
        settings_(settings),
        file_(file),
        trouble_(settings.check ? 2 : 1),
        summary_(file.decimalMark, settings.check),
        progress_(err, VariantCount(file), settings.progress) {
    setup_.run.caption = rgr::ApplicationTitle().toStdU16String();
    setup_.run.separator = file.decimalMark;
    if (settings.maxSeconds > 0) setup_.run.compute = GivingUpAfter(settings.maxSeconds);
    setup_.check = settings.check;
    setup_.tolerance = settings.tolerance;
  }

  int Run() {
    for (const std::u16string& warning : file_.warnings)
      if (!Tell("rgr: " + Text(warning))) return trouble_;
    if (settings_.separator == 0 && file_.decimalMark != DecimalSeparator() &&
        !Tell("rgr: " + Text(MarkFound(file_.decimalMark))))
      return trouble_;
    const std::optional<RoundTally> tally = PlayRound(
        file_, setup_, [this](const std::u16string& problem) { return Tell(Text(problem)); },
        [this](RoundStep& step) { return Done(step); });
    if (!tally) return trouble_;
    progress_.Finish();
    if (settings_.check && !Write((Text(TallyText(tally->right, tally->done, tally->unchecked)) + "\n").toUtf8()))
      return trouble_;
    if (!settings_.summary.isEmpty() && !WriteSummary()) return trouble_;
    // Columns skipped where the ids or the names were wanted may have held them.
    const bool labelsLost = file_.skippedColumns && (!file_.hasId || !file_.hasName);
    return tally->bad > 0 || labelsLost || (settings_.check && tally->right < tally->done) ? 1 : 0;
  }

 private:
  // A variant's result, report and summary row written; false, the reason told, if one failed.
  bool Done(const RoundStep& step) {
    if (!step.slip.empty() && !Tell("rgr: " + Text(step.slip))) return false;
    if (!Write(Result(step.variant, step.run, step.verdict))) return false;
    if (!settings_.reports.folder.isEmpty() && !WriteReport(step.variant, step.reportName, step.run)) return false;
    summary_.Add(step.variant, step.run, step.verdict ? &*step.verdict : nullptr);
    progress_.Done(++done_);
    return true;
  }

  // Told where it is not the one this machine writes: the numbers are read with it.
  static std::u16string MarkFound(char16_t mark) {
    return u"числа в файле записаны с " + MarkName(mark, true) + u": так они и читаются (другой знак задаёт --decimal-separator)";
  }

  QByteArray Result(const Variant& variant, const RunRecord& run, const std::optional<Verdict>& verdict) const {
    if (verdict)
      return (Text(VisibleText(VariantLabel(variant) + u": " + VerdictText(*verdict, run.separator))) + "\n").toUtf8();
    return settings_.format == BatchFormat::Jsonl ? JsonResult(variant, file_, run) : CsvResult(variant, run);
  }

  // A message on standard error; false if it could not be written.
  bool Tell(const QString& message) {
    progress_.Clear();
    return Say(err_, message) == 0;
  }

  bool Write(const QByteArray& text) {
    progress_.Clear();
    if (const int error = WriteOut(out_, text.toStdString())) {
      Tell("rgr: не удалось записать в стандартный вывод: " + QString::fromStdString(SystemReason(error)));
      return false;
    }
    return true;
  }

  // The report of a variant into the folder; false, with the reason told, if it failed.
  bool WriteReport(const Variant& variant, const std::u16string& name, const RunRecord& run) {
    const BatchReports& reports = settings_.reports;
    const QString path = StudentReportPath(reports.folder, name, reports.format);
    const TitleBlock student = StudentTitleBlock(variant, reports.title);
    try {
      SaveReport(path, {student, run}, reports.format);
    } catch (const Error& e) {
      Tell("rgr: " + Text(e.Message()));
      return false;
    }
    return true;
  }

  bool WriteSummary() {
    try {
      summary_.Save(settings_.summary);
    } catch (const Error& e) {
      Tell("rgr: " + Text(e.Message()));
      return false;
    }
    return true;
  }

  std::FILE* out_;
  std::FILE* err_;
  const BatchSettings& settings_;
  const VariantsFile& file_;
  RoundSetup setup_;
  int done_ = 0;
  int trouble_;  // the exit code of a batch cut short: a check's is cmp's
  Summary summary_;
  BatchProgress progress_;
};

}  // namespace

int RunBatch(std::string_view bytes, std::FILE* out, std::FILE* err, const BatchSettings& settings) {
  const VariantsFile file = ReadVariantsSource(bytes, settings.sheet, DecimalSeparator(), settings.separator);
  const int trouble = settings.check ? 2 : 1;
  if (!file.refusal.empty()) {
    Say(err, "rgr: " + Text(file.refusal));
    return trouble;
  }
  if (file.lines.empty()) {
    Say(err, QStringLiteral("rgr: в файле нет ни одного варианта"));
    return trouble;
  }
  if (const std::u16string nothing = NothingToCheck(file); settings.check && !nothing.empty()) {
    Say(err, "rgr: " + Text(nothing));
    return trouble;
  }
  return Batch(out, err, settings, file).Run();
}

}  // namespace rgr
