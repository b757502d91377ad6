// The window needs a display. Where Qt's platform cannot start (no DISPLAY or
// WAYLAND_DISPLAY, a display that does not answer, a QT_QPA_PLATFORM that is not
// there), Qt would abort with its own advice to reinstall the program; the program says
// instead, in Russian, what is missing and what works without a display, and ends with
// exit code 1.
#pragma once

namespace rgr {

// From its construction to Started(), Qt's messages are held back: on a failed start
// they give way to the program's own message, otherwise they go out as usual.
class PlatformStartWatch {
 public:
  PlatformStartWatch();
  ~PlatformStartWatch() { Started(); }
  PlatformStartWatch(const PlatformStartWatch&) = delete;
  PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;

  void Started();

 private:
  bool watching_ = true;
};

}  // namespace rgr
