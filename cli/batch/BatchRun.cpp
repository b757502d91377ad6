#include "BatchRun.h"

#include <chrono>
#include <optional>

#include "BatchProgress.h"
#include "Summary.h"
#include "VariantResult.h"
#include "classwork/variants/ReportNames.h"
#include "classwork/verdicts/ClassCheck.h"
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

class Batch {
 public:
  Batch(std::FILE* out, std::FILE* err, const BatchSettings& settings, const VariantsFile& file)
      : out_(out),
        err_(err),
        settings_(settings),
        file_(file),
        names_(settings.reports.folder.isEmpty() ? std::vector<std::u16string>() : ReportNames(file)),
        trouble_(settings.check ? 2 : 1),
        summary_(Separator(), settings.check),
        progress_(err, VariantCount(file), settings.progress) {
    setup_.caption = rgr::ApplicationTitle().toStdU16String();
    setup_.separator = Separator();
    if (settings.maxSeconds > 0) setup_.compute = GivingUpAfter(settings.maxSeconds);
  }

  int Run() {
    for (const std::u16string& warning : file_.warnings)
      if (!Tell("rgr: " + Text(warning))) return trouble_;
    int bad = 0, done = 0, right = 0, unchecked = 0;
    for (const VariantsLine& line : file_.lines) {
      if (line.kind == VariantsLine::Bad) {
        ++bad;
        if (!Tell(Text(line.problem))) return trouble_;
        continue;
      }
      const Variant& variant = line.variant;
      const RunRecord run = RunCommand(variant.entries, setup_);
      if (const std::u16string hint = SeparatorHint(run, variant.line); !hint.empty() && !Tell("rgr: " + Text(hint)))
        return trouble_;
      std::optional<Verdict> verdict;
      if (settings_.check) {
        verdict = Judge(variant, run, settings_.tolerance);
        right += verdict->kind == Verdict::Right;
        unchecked += Unchecked(*verdict);
      }
      if (!Write(Result(variant, run, verdict))) return trouble_;
      if (!settings_.reports.folder.isEmpty() && !WriteReport(variant, names_[std::size_t(done)], run)) return trouble_;
      summary_.Add(variant, run, verdict ? &*verdict : nullptr);
      progress_.Done(++done);
    }
    progress_.Finish();
    if (settings_.check && !Write((Text(TallyText(right, done, unchecked)) + "\n").toUtf8())) return trouble_;
    if (!settings_.summary.isEmpty() && !WriteSummary()) return trouble_;
    // Columns skipped where the ids or the names were wanted may have held them.
    const bool labelsLost = file_.skippedColumns && (!file_.hasId || !file_.hasName);
    return bad > 0 || labelsLost || (settings_.check && right < done) ? 1 : 0;
  }

 private:
  char16_t Separator() const { return settings_.separator != 0 ? settings_.separator : DecimalSeparator(); }

  QByteArray Result(const Variant& variant, const RunRecord& run, const std::optional<Verdict>& verdict) const {
    if (verdict)
      return (Text(VariantLabel(variant)) + ": " + Text(VerdictText(*verdict, run.separator)) + "\n").toUtf8();
    return settings_.format == BatchFormat::Jsonl ? JsonResult(variant, file_, run) : CsvResult(variant, run);
  }

  // A message on standard error; false if it could not be written.
  bool Tell(const QString& message) {
    progress_.Clear();
    return WriteOut(err_, (message + "\n").toStdString()) == 0;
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
  std::vector<std::u16string> names_;
  RunSetup setup_;
  int trouble_;  // the exit code of a batch cut short: a check's is cmp's
  Summary summary_;
  BatchProgress progress_;
};

}  // namespace

int RunBatch(std::string_view bytes, std::FILE* out, std::FILE* err, const BatchSettings& settings) {
  const VariantsFile file = ReadVariantsSource(bytes, settings.sheet, DecimalSeparator(), settings.separator);
  const int trouble = settings.check ? 2 : 1;
  if (!file.refusal.empty()) {
    WriteOut(err, "rgr: " + Text(file.refusal).toStdString() + "\n");
    return trouble;
  }
  if (file.lines.empty()) {
    WriteOut(err, "rgr: в файле нет ни одного варианта\n");
    return trouble;
  }
  if (const std::u16string nothing = NothingToCheck(file); settings.check && !nothing.empty()) {
    WriteOut(err, "rgr: " + Text(nothing).toStdString() + "\n");
    return trouble;
  }
  return Batch(out, err, settings, file).Run();
}

}  // namespace rgr
