/*
 * Carries out one run in a fixed order: read the ten entries, integrate, judge the outcome,
 * tabulate, then lay out cells and curves. `RunCommand` builds a `Run` whose `Record` calls
 * `Steps`; the steps share one record, writing their results into it and reading earlier ones
 * back. Faults travel as exceptions up to `Record`, which turns them into an ending and relies on
 * `stage_` having been set before the step that threw. The integral may be computed on another
 * thread through `setup.compute`, which must return only when the work is done, because the work
 * refers to locals of `Integral`.
 */
#include "RunCommand.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <memory>

#include "ListIndexError.h"
#include "WindowShape.h"
#include "computation/ExactIntegral.h"
#include "computation/PassEstimates.h"
#include "computation/PassValues.h"
#include "texts/NumberTexts.h"

namespace rgr {

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

using Ending = RunRecord::Ending;
using Stage = RunRecord::Stage;
using BoxKind = RunRecord::Box::Kind;

RunRecord::Pass PassOf(const PassReport& pass, const PassReport* previous, const ExactIntegral& exact) {
  const PassEstimates e = EstimatesOf(pass, previous);
  return {pass, e.ratio, exact.ErrorOf(pass.I), e.runge, e.richardson,
          previous ? exact.ErrorOf(e.richardson) : kNone};
}

// One run's steps, each writing what it produced into the record.
class Run {
 public:
  Run(const EntryTexts& texts, const RunSetup& setup) : setup_(setup) {
    r_.when = std::chrono::system_clock::now();
    r_.separator = setup.separator;
    r_.texts = texts;
    r_.box.caption = setup.caption;
  }

  // Callable on an rvalue only, since it moves the record out. What the steps wrote before an
  // exception stays in it, so a failed or cancelled run still carries its entries and completed
  // passes.
  RunRecord Record() && {
    try {
      Steps();
    } catch (const Cancelled&) {
      r_.ending = Ending::Cancelled;
    } catch (const Error& e) {
      r_.ending = Ending::Failed;
      r_.stage = stage_;
      r_.failure = e.Message();
      Box(BoxKind::Error, ErrorBoxText(e.Message()));
    }
    return std::move(r_);
  }

 private:
  void Steps() {
    RunRecord::Numbers& n = r_.numbers;
    n.C = Real(kC);
    n.D = Real(kD);
    n.Eps = Real(kEps);
    n.Km = Integer(kKm);
    n.Xn = Real(kXn);
    n.Dx = Real(kDx);
    n.N = Integer(kN);
    n.An = Real(kAn);
    n.Ak = Real(kAk);
    n.Da = Real(kDa);

    double I = 0;
    int NotFound = 0, FoundPass = 0;
    Integral(I, NotFound, FoundPass);
    // Tested after the passes have run, so a refused run still records them, and ahead of
    // `NotFound`, so Eps = 1 is refused whether or not the integral was found.
    if (n.Eps >= 1) {
      r_.ending = Ending::Refused;
      return Box(BoxKind::Message, u"Погрешность Eps должна быть < 1");
    }
    if (NotFound == 1) {
      r_.ending = Ending::NotFound;
      return Box(BoxKind::Message, NotFoundMessage(n.Km));
    }

    r_.foundPass = FoundPass;
    r_.integral = RealText(I, 10, r_.separator);
    r_.integralValue = I;
    stage_ = Stage::Table;
    // Emplaced before it is filled: if `Tabulate` throws, the record has a table although the run
    // is Failed.
    RunRecord::Tabulated& t = r_.table.emplace();
    t.N = n.N;
    Tabulate(n.N, t.TableValues, t.ErrorFlags, n.An, n.Ak, n.Da, n.Xn, n.Dx, I, t.ArgValues, t.ParamValues, t.CountA);
    stage_ = Stage::Chart;
    ShowTable(t);
    r_.ending = Ending::Found;
    Box(BoxKind::Message, u"Интеграл найден за " + IntegerText(FoundPass) + u" итераций");
  }

  // In the entries' order, each as its kind is read.
  double Real(EntryIndex i) {
    assert(!Entries[i].integer && r_.read == i);
    const double v = ParseReal(r_.texts[i], r_.separator);
    // Advanced only after the parse succeeded, so on a fault it is the index of the entry that
    // failed: a bad Dx leaves it at 5, from which `EndingText` takes the label.
    ++r_.read;
    return v;
  }
  int Integer(EntryIndex i) {
    assert(Entries[i].integer && r_.read == i);
    const int v = ParseInteger(r_.texts[i]);
    ++r_.read;
    return v;
  }

  // The exact value first, off the caller's thread where the work runs elsewhere; then
  // the passes, each recorded as it completes.
  void Integral(double& I, int& NotFound, int& FoundPass) {
    const RunRecord::Numbers& n = r_.numbers;
    stage_ = Stage::Pass;
    std::unique_ptr<ExactIntegral> exact;
    const Work work = [&](const Progress& progress) {
      // The work's thread may end with it (the window's does).
      struct Release {
        // As a destructor it also runs when `Integrate` throws.
        ~Release() { ReleaseExactCaches(); }
      } release;
      exact = std::make_unique<ExactIntegral>(n.C, n.D);
      r_.exact = RunRecord::Exact{exact->Value(), exact->InRange()};
      if (setup_.progressed) setup_.progressed(r_);
      IntegrationControl control;
      control.progress = progress;
      control.threads = setup_.threads;
      control.report = [&](const PassReport& pass) {
        // `PassOf` has finished with the pointer to the last pass before `push_back` can
        // reallocate the vector and invalidate it.
        r_.passes.push_back(PassOf(pass, r_.passes.empty() ? nullptr : &r_.passes.back().report, *exact));
        if (setup_.progressed) setup_.progressed(r_);
      };
      Integrate(n.Km, I, NotFound, n.C, n.D, Eps(), FoundPass, control);
    };
    try {
      if (setup_.compute)
        setup_.compute(work);
      else
        work({});
    } catch (const Error&) {
      // Once a pass is recorded the limits are ruled out as the cause. The probe's own exception
      // is swallowed inside `LimitFaults`, so the `throw` below passes on the original one.
      if (r_.passes.empty() && LimitFaults()) stage_ = Stage::Limit;
      throw;
    }
  }
  double Eps() const { return r_.numbers.Eps; }

  // Whether f at a limit is beyond the double range: the passes fault there first.
  bool LimitFaults() const {
    try {
      Integrand(r_.numbers.C);
      Integrand(r_.numbers.D);
    } catch (const Error&) {
      return true;
    }
    return false;
  }

  // The table goes into the grid, one column per parameter value and one row per
  // argument value, and each parameter value becomes a curve. Nothing is emptied first:
  // what this run does not reach keeps what earlier runs left.
  void ShowTable(const RunRecord::Tabulated& t) {
    const int CountA = t.CountA, N = t.N;
    SetCell(0, 0, u"X/A");
    for (int k = 1; k <= CountA; ++k) {
      SetCell(k, 0, u"A[" + IntegerText(k) + u"]=" + RealText(t.ParamValues[k - 1], 15, r_.separator));
      // Thrown after the column's heading is recorded: with CountA = 5, k = 5 writes cell (5, 0),
      // then 4 >= 4 ends the run with four full columns and four curves kept.
      if (k - 1 >= SeriesCount) throw ListIndexError(k - 1);
      RunRecord::Curve& curve = r_.curves.emplace_back();
      curve.title = u"A[" + IntegerText(k) + u"]";
      for (int j = 1; j <= N; ++j) {
        // Written again for each parameter value with the same text; with CountA = 0 no argument
        // heading is written.
        SetCell(0, j, u"X[" + IntegerText(j) + u"]=" + RealText(t.ArgValues[j - 1], 15, r_.separator));
        SetCell(k, j, t.ErrorFlags[k - 1][j - 1] == 1.0 ? u"Err" : RealText(t.TableValues[k - 1][j - 1], 6, r_.separator));
        curve.xs.push_back(t.ArgValues[j - 1]);
        curve.ys.push_back(t.TableValues[k - 1][j - 1]);
      }
    }
  }
  void SetCell(int col, int row, std::u16string text) { r_.cells.push_back({col, row, std::move(text)}); }

  void Box(BoxKind kind, std::u16string text) {
    r_.box.kind = kind;
    r_.box.text = std::move(text);
  }

  // Held by reference, so the setup must outlive the `Run`; the temporary in `RunCommand` ends
  // within that call.
  const RunSetup& setup_;
  RunRecord r_;
  Stage stage_ = Stage::Reading;
};

}  // namespace

RunRecord RunCommand(const EntryTexts& texts, const RunSetup& setup) { return Run(texts, setup).Record(); }

std::chrono::steady_clock::duration ReleaseIdleRunMemory() { return PassValues::ReleaseIdleStore(); }

std::u16string NotFoundMessage(int Km) {
  return u"Интеграл не найден за " + IntegerText(std::min(Km, MaxPasses)) + u" итераций";
}

std::u16string ErrorBoxText(std::u16string message) {
  // Letters and digits lie above the full stop (0x2E) and get one; a closing bracket (0x29) and
  // the full stop itself do not.
  if (!message.empty() && message.back() > u'.') message += u'.';
  return message;
}

}  // namespace rgr
