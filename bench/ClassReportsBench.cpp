// A class's 30 reports written as the batch and the teacher's window write them, a task
// each on every core the process may use (ReportTasks.h), against one core: each
// iteration writes them both ways, so that "speedup", one core's time over all cores',
// is a ratio measured in one run. Needs no display.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>
#include <vector>

#include "computation/UsableCores.h"
#include "report/Report.h"
#include "report/ReportTasks.h"
#include "run/RunCommand.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kStudents = 30;

// The window's example, each student with an An of their own.
std::vector<rgr::RunRecord> ClassRuns() {
  std::vector<rgr::RunRecord> runs;
  for (int i = 0; i < kStudents; ++i) {
    const std::u16string an = u"1," + std::u16string(1, char16_t(u'0' + i % 10));
    rgr::EntryTexts entries = {u"0", u"1", u"0,001", u"20", u"0,5", u"0,5", u"4", an, u"2", u"0,5"};
    rgr::RunSetup setup;
    setup.caption = u"rgr";
    setup.separator = u',';
    runs.push_back(rgr::RunCommand(entries, setup));
  }
  return runs;
}

Clock::duration WriteClass(const std::vector<rgr::RunRecord>& runs, rgr::ReportFormat format, int threads) {
  QTemporaryDir folder;
  rgr::TitleBlock student;
  student.author = "Иванова А. Б.";
  const Clock::time_point start = Clock::now();
  {
    rgr::ReportTasks tasks(threads);
    for (int i = 0; i < kStudents; ++i) {
      const QString path = folder.filePath(QString::number(i) + "." + rgr::ExtensionOf(format));
      tasks.Start([path, &student, &run = runs[std::size_t(i)], format] { rgr::SaveReport(path, {student, run}, format); });
    }
    while (tasks.Pending() > 0) tasks.TakeOldest();
  }
  return Clock::now() - start;
}

void BM_ClassReports(benchmark::State& state, rgr::ReportFormat format) {
  const std::vector<rgr::RunRecord> runs = ClassRuns();
  WriteClass(runs, format, 0);  // fonts and pictures loaded before the first measurement
  Clock::duration one{}, all{};
  for (auto _ : state) {
    const Clock::duration onOne = WriteClass(runs, format, 1), onAll = WriteClass(runs, format, 0);
    one += onOne;
    all += onAll;
    state.SetIterationTime(std::chrono::duration<double>(onAll).count());
  }
  state.counters["cores"] = rgr::UsableCores();
  state.counters["one_core_s"] = std::chrono::duration<double>(one).count() / double(state.iterations());
  state.counters["speedup"] = double(one.count()) / double(all.count());
}

BENCHMARK_CAPTURE(BM_ClassReports, pdf, rgr::ReportFormat::Pdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ClassReports, docx, rgr::ReportFormat::Docx)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
