// The application object: Qt's own texts in Russian, and the error box in which every
// failure of a handler ends (handlers report theirs, see handlers/Handler.h; notify
// catches whatever else escapes), so that none crosses the event loop and the program goes on waiting
// for input with the window as it was.
#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>

namespace rgr {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // The standard stop box: the title, the text, one "OK" button, modal.
  static void ShowErrorBox(const QString& text);
  // A failure's message in it, worded as the error box words it (ErrorBoxText).
  static void ShowError(const QString& message);

 private:
  // Qt's own texts (the file dialog, the entry fields' menu) in the system's language.
  QTranslator qtTexts_;
};

}  // namespace rgr
