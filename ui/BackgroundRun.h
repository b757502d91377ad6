// Runs a long computation off the window's thread, so that the window keeps repainting.
// Meanwhile it takes no input (mouse and keyboard events for it are dropped), and once
// the computation has run for about half a second a progress dialog shows the pass, the
// share of the whole run's work done (RunProgress.h) on its bar, and from two seconds on
// the time left, with a "Отмена" button. Cancel (the button, Esc, the dialog's close box)
// or closing the main window ends the computation within a chunk of nodes and throws
// Cancelled; whatever else the computation throws is rethrown here. Afterwards, the
// store of pass values goes back to the kernel once the program has been idle.
#pragma once

#include <functional>

#include "computation/Trapezoid.h"

class QWidget;

namespace rgr {

void RunInBackground(QWidget* window, const std::function<void(const Progress&)>& work);

// Gives the store of pass values back to the kernel once the program has been idle,
// looking again while runs in between keep it in use.
void ReleaseStoreWhenIdle();

}  // namespace rgr
