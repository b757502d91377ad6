// One student's report of the window's example, in each format, so that what a DOCX or
// ODT costs beside the PDF can be read off one run. Needs no display.
#include <benchmark/benchmark.h>


#include "report/Report.h"
#include "run/RunCommand.h"

namespace {

rgr::RunRecord ExampleRun() {
  const char16_t* texts[] = {u"0", u"1", u"0,001", u"20", u"0,5", u"0,5", u"4", u"1", u"2", u"0,5"};
  rgr::EntryTexts entries;
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = texts[i];
  rgr::RunSetup setup;
  setup.caption = u"rgr";
  setup.separator = u',';
  return rgr::RunCommand(entries, setup);
}

void BM_Report(benchmark::State& state, rgr::ReportFormat format) {
  const rgr::RunRecord run = ExampleRun();
  rgr::TitleBlock student;
  student.author = "Иванова А. Б.";
  student.variant = "7";
  qsizetype bytes = 0;
  for (auto _ : state) bytes = rgr::ReportIn(format, {student, run}).size();
  state.counters["KB"] = double(bytes) / 1024;
}

BENCHMARK_CAPTURE(BM_Report, pdf, rgr::ReportFormat::Pdf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, odt, rgr::ReportFormat::Odt)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, docx, rgr::ReportFormat::Docx)->Unit(benchmark::kMillisecond);

}  // namespace
