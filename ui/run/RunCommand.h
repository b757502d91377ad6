// What "Выполнить" does, for the window and the batch mode alike: reads the ten entries,
// computes the integral, and when it was found shows it, tabulates the function into
// the grid and makes each parameter value a curve, ending with the message box. A
// fault leaves everything from its point on as it was and goes to the caller (the
// error box); a cancel leaves everything as it was.
//
// The view supplies the entries and takes what the run shows:
//   QString Entry(int i)            the texts C, D, Eps, Km, Xn, Dx, N, An, Ak, Da
//   void Compute(C, D, work)        runs work(progress, reporter) (it may throw Cancelled)
//   void IntegralDone(int found)    the pass where Eps was met, or 0
//   void SetIntegral(QString)       the integral field
//   StringGrid-like Grid()          SetCell(col, row, text), 20 and beyond ignored
//   Series-like SeriesAt(int)       SetTitle, Clear, AddXY; past the fourth it throws
//   void Show(QString)              the message box
#pragma once

#include <QString>
#include <functional>

#include "FunctionTable.h"
#include "Integral.h"
#include "locale/LocaleNumberTexts.h"

namespace rgr {

using Computation = std::function<void(const Progress& progress, const PassReporter& report)>;

template <class View>
void RunCommand(View& view) {
  using qt::IntegerText;
  using qt::RealText;

  // The table goes into the grid, one column per parameter value and one row per
  // argument value, and each parameter value becomes a curve. Nothing is emptied first:
  // what this run does not reach keeps what earlier runs left.
  auto ShowTable = [&view](const Values& ArgValues, const Values& ParamValues, const Table& TableValues,
                           const Table& ErrorFlags, int CountA, int N) {
    auto& grid = view.Grid();
    grid.SetCell(0, 0, QStringLiteral("X/A"));
    for (int k = 1; k <= CountA; ++k) {
      grid.SetCell(k, 0, "A[" + IntegerText(k) + "]=" + RealText(ParamValues[k - 1], 15));
      auto& series = view.SeriesAt(k - 1);  // the fifth parameter value fails here
      series.SetTitle("A[" + IntegerText(k) + "]");
      series.Clear();
      for (int j = 1; j <= N; ++j) {
        grid.SetCell(0, j, "X[" + IntegerText(j) + "]=" + RealText(ArgValues[j - 1], 15));
        grid.SetCell(k, j, ErrorFlags[k - 1][j - 1] == 1.0 ? QStringLiteral("Err")
                                                           : RealText(TableValues[k - 1][j - 1], 6));
        series.AddXY(ArgValues[j - 1], TableValues[k - 1][j - 1]);
      }
    }
  };

  const double C = qt::ParseReal(view.Entry(0));
  const double D = qt::ParseReal(view.Entry(1));
  const double Eps = qt::ParseReal(view.Entry(2));
  const int Km = qt::ParseInteger(view.Entry(3));
  const double Xn = qt::ParseReal(view.Entry(4));
  const double Dx = qt::ParseReal(view.Entry(5));
  const int N = qt::ParseInteger(view.Entry(6));
  const double An = qt::ParseReal(view.Entry(7));
  const double Ak = qt::ParseReal(view.Entry(8));
  const double Da = qt::ParseReal(view.Entry(9));

  double I = 0;
  int NotFound = 0, FoundPass = 0;
  try {
    view.Compute(C, D, [&](const Progress& progress, const PassReporter& report) {
      IntegrationControl control;
      control.progress = progress;
      control.report = report;
      Integrate(Km, I, NotFound, C, D, Eps, FoundPass, control);
    });
  } catch (const Cancelled&) {
    return;  // everything stays as it was before the run
  }
  view.IntegralDone(NotFound == 0 ? FoundPass : 0);
  if (Eps >= 1) {
    view.Show(QStringLiteral("Погрешность Eps должна быть < 1"));
    return;
  }
  if (NotFound == 1) {
    view.Show("Интеграл не найден за " + IntegerText(Km) + " итераций");
    return;
  }

  view.SetIntegral(RealText(I, 10));
  Values ArgValues{}, ParamValues{};
  Table TableValues{}, ErrorFlags{};
  int CountA = 0;
  Tabulate(N, TableValues, ErrorFlags, An, Ak, Da, Xn, Dx, I, ArgValues, ParamValues, CountA);
  ShowTable(ArgValues, ParamValues, TableValues, ErrorFlags, CountA, N);
  view.Show("Интеграл найден за " + IntegerText(FoundPass) + " итераций");
}

}  // namespace rgr
