/*
 * Derives what views show from a record without changing it. The grid is rebuilt by replaying the
 * recorded cells, and the two pass numbers come from the stored passes reduced to a trend. The
 * closing sentence is chosen by `ending` and, for a failed run, by `stage`.
 */
#include "RunRecord.h"

#include <algorithm>
#include <cmath>

#include "TrimmedGrid.h"
#include "computation/RoundOffPass.h"
#include "computation/SteadyRatioPass.h"
#include "texts/NumberTexts.h"

namespace rgr {

std::vector<std::vector<std::u16string>> RunRecord::Grid(int size, bool trimmed) const {
  const std::vector<std::u16string> empty(static_cast<std::size_t>(size));
  std::vector<std::vector<std::u16string>> grid(static_cast<std::size_t>(size), empty);
  // Replayed in the order written, so the last text for a cell wins; cells outside `size` are
  // dropped.
  for (const Cell& c : cells)
    if (c.col < size && c.row < size) grid[std::size_t(c.row)][std::size_t(c.col)] = c.text;
  return trimmed ? TrimmedGrid(std::move(grid)) : grid;
}

namespace {
std::vector<PassTrend> TrendOf(const RunRecord& run) {
  std::vector<PassTrend> trend;
  for (const RunRecord::Pass& p : run.passes) trend.push_back({p.report.pass, p.ratio, p.error});
  return trend;
}
}  // namespace

// The explicit span selects the overload that takes a trend instead of calling this one again, and
// the temporary vector behind it lives until the call returns.
int RoundOffPass(const RunRecord& run) { return RoundOffPass(std::span<const PassTrend>(TrendOf(run))); }

int SteadyRatioPass(const RunRecord& run) { return SteadyRatioPass(std::span<const PassTrend>(TrendOf(run))); }

std::u16string EndingText(const RunRecord& run) {
  const std::u16string made = IntegerText(int(run.passes.size()));
  switch (run.ending) {
    case RunRecord::Ending::Running:
      return u"Идёт вычисление…";
    case RunRecord::Ending::Found:
      return u"Точность Eps достигнута на проходе " + IntegerText(run.foundPass) + u".";
    case RunRecord::Ending::NotFound:
      return u"Точность Eps не достигнута за " + made + u" проходов.";
    case RunRecord::Ending::Refused:
      return u"Погрешность Eps не меньше 1: после " + made + u" проходов запуск остановлен без результата.";
    case RunRecord::Ending::Cancelled:
      return run.passes.empty() ? std::u16string(u"Вычисление отменено до конца первого прохода.")
                                : u"Вычисление отменено после прохода " + made + u".";
    case RunRecord::Ending::Failed:
      // Only a failed run gets past this switch, to be told by its stage.
      break;
  }
  const std::u16string why = u": " + run.failure;
  switch (run.stage) {
    case RunRecord::Stage::Reading:
      // `read` counts the entries parsed, which makes it the index of the one that failed.
      return u"Поле «" + std::u16string(Entries[std::size_t(run.read)].label) + u"» не прочитано" + why;
    case RunRecord::Stage::Limit:
      return u"Вычисление прервано ошибкой на пределе интегрирования" + why;
    case RunRecord::Stage::Pass:
      // Only completed passes are stored, so with three of them the fault was in pass 4.
      return u"Вычисление прервано ошибкой на проходе " + IntegerText(int(run.passes.size()) + 1) + why;
    case RunRecord::Stage::Table:
      return u"Интеграл найден на проходе " + IntegerText(run.foundPass) + u"; таблица прервана ошибкой" + why;
    case RunRecord::Stage::Chart:
      return u"Интеграл найден на проходе " + IntegerText(run.foundPass) + u"; график прерван ошибкой" + why;
  }
  return {};
}

}  // namespace rgr
