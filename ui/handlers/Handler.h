// A handler of the window's, run from a signal (a button, a menu item). Its failure is
// caught at the handler's edge and handed to the error reporter (the application's error box), so that it never unwinds
// through Qt's own frames: built without exceptions, they would skip their clean-up,
// leaking and leaving half-done state behind, at every error box.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

namespace rgr {

using ErrorReporter = std::function<void(const QString& message)>;

// What the error box says of a failure: an Error's own message, or else what() read
// as UTF-8. Both the handler's edge and the application's last net use it.
QString ErrorMessage(const std::exception& e);

// The application sets its error box here; until then a failure is only logged.
void SetErrorReporter(ErrorReporter reporter);
void ReportError(const QString& message);

// The signal's arguments, if any, are not passed on.
template <class F>
auto Handler(F f) {
  return [f = std::move(f)](auto&&...) {
    try {
      f();
    } catch (const std::exception& e) {
      ReportError(ErrorMessage(e));
    }
  };
}

}  // namespace rgr
