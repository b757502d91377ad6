// The application object: its title, and the error box in which every failure of a
// command ends (commands report theirs, see command/Command.h; notify catches whatever
// else escapes), so that none crosses the event loop and the program goes on waiting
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

  // The executable's file name, cut before its first dot, every character after the
  // first in lower case, at most 255 characters. Captions of the message boxes.
  static QString Title();
  static QString TitleOf(const QString& fileName);
  // The message with a full stop appended when its last character's code is above
  // that of the full stop: "Floating point overflow." but "... (4)" unchanged.
  static QString ErrorBoxText(const QString& message);
  // The standard stop box: the title, the text, one "OK" button, modal.
  static void ShowError(const QString& message);

 private:
  // Qt's own texts (the file dialog, the entry fields' menu) in the system's language.
  QTranslator qtTexts_;
};

}  // namespace rgr
