// What "Выполнить" does, for the window and the batch mode alike: reads the ten entries,
// computes the integral and, when it was found, shows it, tabulates the function into
// the grid's cells and makes each parameter value a curve, ending with the message box.
// Here nothing is shown: all of it goes into the run's record, and the caller shows the
// record. A fault ends the run where it happens, as the error box; a cancel leaves
// nothing for the window to show. No widget is involved, so it runs anywhere.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "RunRecord.h"
#include "computation/Integral.h"

namespace rgr {

using Work = std::function<void(const Progress& progress)>;

struct RunSetup {
  std::u16string caption;  // of the boxes
  char16_t separator = u'.';
  // Runs the integral's work and returns when it is done, rethrowing what it throws
  // (Cancelled included); the work may run on another thread. Empty: on this thread.
  std::function<void(const Work&)> compute;
  // Told the run so far when its passes begin and after each pass, on the thread the
  // work runs on.
  std::function<void(const RunRecord&)> progressed;
  int threads = 0;  // as IntegrationControl's
};

RunRecord RunCommand(const EntryTexts& texts, const RunSetup& setup);

// What runs keep between them to go faster (the last run's pass values), given back to
// the system once that has been idle long enough; returns how long until then, or zero
// when nothing is kept. A program that runs more than once calls it after a run, and
// again after the time it returns.
std::chrono::steady_clock::duration ReleaseIdleRunMemory();

// The message of a run whose integral was not found within Km passes; Km beyond the
// passes the program makes is told as the passes made.
std::u16string NotFoundMessage(int Km);

// The error box's text: the message with a full stop appended when its last
// character's code is above that of the full stop ("... (4)" stays as it is).
std::u16string ErrorBoxText(std::u16string message);

}  // namespace rgr
