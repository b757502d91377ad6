// The program's own settings (the places of its windows, what a report's title page
// says), kept under its name whatever its executable is called.
#pragma once

#include <QSettings>
#include <memory>

namespace rgr {

inline std::unique_ptr<QSettings> ProgramSettings() {
  return std::make_unique<QSettings>(QStringLiteral("rgr"), QStringLiteral("rgr"));
}

}  // namespace rgr
