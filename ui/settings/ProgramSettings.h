// The program's own settings (the place of the window of the passes, what a report's
// title page says), in one file under the program's name whatever its executable is
// called: on Linux ~/.config/trapezoidtab/rgr.conf.
#pragma once

#include <QSettings>
#include <memory>

namespace rgr {

// Settings an earlier version kept in ~/.config/rgr/rgr.conf are taken over the first
// time, and that file goes, so that nothing the user set is lost or read twice.
std::unique_ptr<QSettings> ProgramSettings();

}  // namespace rgr
