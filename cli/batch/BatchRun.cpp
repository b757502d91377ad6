#include "BatchRun.h"

#include <QCoreApplication>
#include <chrono>
#include <deque>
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
#include "report/ReportTasks.h"
#include "report/StudentReport.h"
#include "run/RunCommand.h"

namespace rgr {

namespace {


// Runs a variant's integral on this thread, cancelled through its progress once it has
// run `seconds`: the progress comes after every chunk of nodes, milliseconds apart.
std::function<void(const Work&)> GivingUpAfter(double seconds) {
  // The clock starts anew with each call of work, so the limit is per variant, not for the batch.
  // It is looked at only when progress is reported, so a run can pass the limit by up to one
  // chunk. seconds is copied because the returned function outlives this call.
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
    if (!settings.reports.folder.isEmpty()) setup_.run.compute = ServingReports(setup_.run.compute);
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
    while (reports_.Pending() > 0)
      if (!TakeReport()) return trouble_;
    progress_.Finish();
    if (settings_.check && !Write((Text(TallyText(tally->right, tally->done, tally->unchecked)) + "\n").toUtf8()))
      return trouble_;
    if (!settings_.summary.isEmpty() && !WriteSummary()) return trouble_;
    // Columns skipped where the ids or the names were wanted may have held them.
    const bool labelsLost = file_.skippedColumns && (!file_.hasId || !file_.hasName);
    return tally->bad > 0 || labelsLost || (settings_.check && tally->right < tally->done) ? 1 : 0;
  }

 private:
  // A variant's result, report and summary row written; false, the reason told, if one
  // failed. The report is written beside the next variants, and the result once the
  // report is: the results keep the variants' order, each after its report.
  bool Done(RoundStep& step) {
    if (failed_) return false;
    if (!step.slip.empty() && !Tell("rgr: " + Text(step.slip))) return false;
    summary_.Add(step.variant, step.run, step.verdict ? &*step.verdict : nullptr);
    const QByteArray result = Result(step.variant, step.run, step.verdict);
    if (settings_.reports.folder.isEmpty()) {
      if (!Write(result)) return false;
      progress_.Done(++done_);
      return true;
    }
    StartReport(step.variant, step.reportName, std::move(step.run));
    results_.push_back(result);
    while (reports_.Full() || reports_.OldestEnded())
      if (!TakeReport()) return false;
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
      // What Tell returns is ignored: the caller ends the batch in any case.
      Tell("rgr: не удалось записать в стандартный вывод: " + QString::fromStdString(SystemReason(error)));
      return false;
    }
    return true;
  }

  // The report of a variant into the folder, on a thread of its own.
  void StartReport(const Variant& variant, const std::u16string& name, RunRecord run) {
    const BatchReports& reports = settings_.reports;
    reports_.Start([path = StudentReportPath(reports.folder, name, reports.format),
                    student = StudentTitleBlock(variant, reports.title), run = std::move(run),
                    format = reports.format] { SaveReport(path, {student, run}, format); });
  }

  // A variant's integral computed as `compute` computes it, the reports' plots drawn
  // and their results written as they come meanwhile, at every progress: a long
  // integral holds up neither, and Ctrl+C during it leaves every result before it
  // written. A failure there cancels the integral, and the variant's Done ends the batch.
  std::function<void(const Work&)> ServingReports(std::function<void(const Work&)> compute) {
    return [this, compute](const Work& work) {
      const Work serving = [this, &work](const Progress& progress) {
        work([this, &progress](int pass, int passes, double done) {
          return ServeReports() && (!progress || progress(pass, passes, done));
        });
      };
      compute ? compute(serving) : serving({});
    };
  }

  bool ServeReports() {
    if (failed_) return false;
    QCoreApplication::processEvents();
    while (reports_.OldestEnded())
      if (!TakeReport()) {
        failed_ = true;
        return false;
      }
    return true;
  }

  // The oldest report, once written, and its variant's result; false, with the reason
  // told after the result, if either failed.
  bool TakeReport() {
    const QByteArray result = results_.front();
    results_.pop_front();
    try {
      reports_.TakeOldest();
    } catch (const Error& e) {
      if (Write(result)) Tell("rgr: " + Text(e.Message()));
      return false;
    }
    if (!Write(result)) return false;
    progress_.Done(++done_);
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
  ReportTasks reports_;
  std::deque<QByteArray> results_;  // of the reports being written, in their order
  bool failed_ = false;  // a report or a result could not be written while a variant ran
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
