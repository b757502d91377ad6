// What one run of "Выполнить" read, computed and showed, complete when the run ends and
// never changed after. Every view of a run (the window, the window of the passes, the
// report, the batch) is drawn from one of these. Texts are UTF-16, as the window's.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Entries.h"
#include "computation/FunctionTable.h"
#include "computation/Trapezoid.h"

namespace rgr {

// The parts of a record with defaults of their own, outside it so that it can hold them
// as members and in std::optional alike.
struct RunNumbers {
  double C = 0, D = 0, Eps = 0, Xn = 0, Dx = 0, An = 0, Ak = 0, Da = 0;
  int Km = 0, N = 0;
};
struct RunBox {
  enum class Kind { None, Message, Error } kind = Kind::None;
  std::u16string caption, text;  // text as the box shows it
};
// What the table's step computed.
struct RunTable {
  Values ArgValues{}, ParamValues{};
  Table TableValues{}, ErrorFlags{};
  int CountA = 0, N = 0;
};

struct RunRecord {
  // Running only in the snapshots a run gives while its passes come in.
  enum class Ending { Running, Found, NotFound, Refused, Failed, Cancelled };
  // Where a failed run stopped: reading an entry, at a limit of the integral, in a pass,
  // tabulating, or drawing the fifth curve.
  enum class Stage { Reading, Limit, Pass, Table, Chart };
  using Numbers = RunNumbers;
  using Box = RunBox;
  using Tabulated = RunTable;

  // A pass as stored, with what tells how near it is: the ratio of the previous
  // difference to its own, Runge's estimate of the error and Richardson's step
  // (computation/PassEstimates.h), and its error and Richardson's against the exact
  // value; NaN where there is none (the first pass has no predecessor to compare with).
  struct Pass {
    PassReport report;
    double ratio, error;
    double runge, richardson, richardsonError;
  };
  struct Exact {
    double value;  // correctly rounded; infinite where beyond the double range
    bool inRange;
  };
  struct Cell {
    int col, row;
    std::u16string text;
  };
  // A curve as the run drew it into the series of its index: title and points in the
  // order they were added.
  struct Curve {
    std::u16string title;
    std::vector<double> xs, ys;
  };

  std::chrono::system_clock::time_point when;
  char16_t separator = u'.';  // of its texts
  EntryTexts texts;           // the entries as typed
  int read = 0;               // how many of them were read; `numbers` holds those
  Numbers numbers;
  Ending ending = Ending::Running;
  Stage stage = Stage::Reading;  // for Failed
  std::u16string failure;        // for Failed: the fault's message
  int foundPass = 0;             // the pass that met Eps, where the run went on from it
  std::optional<Exact> exact;
  std::vector<Pass> passes;
  Box box;
  std::u16string integral;  // the integral field's text, where the run set it
  double integralValue = 0;  // the double that text shows
  std::optional<Tabulated> table;
  std::vector<Cell> cells;  // the grid cells it wrote, in order
  std::vector<Curve> curves;

  bool Ended() const { return ending != Ending::Running; }
  long long WhenMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
  }
  // The grid's texts as a freshly opened window would show them after this run, row by
  // row, `size` cells each way, empty where the run wrote nothing; trimmed, only up to
  // the last column and the last row it wrote text in (TrimmedGrid.h).
  std::vector<std::vector<std::u16string>> Grid(int size, bool trimmed) const;
};

// How the run ended, in a sentence: where it met Eps, or did not, or what stopped it.
std::u16string EndingText(const RunRecord& run);

// The pass from which round-off outweighs the rule's own error, or 0
// (computation/RoundOffPass.h).
int RoundOffPass(const RunRecord& run);
// The pass from which the ratio of differences stays within 10 % of 4, or 0
// (computation/SteadyRatioPass.h).
int SteadyRatioPass(const RunRecord& run);

}  // namespace rgr
