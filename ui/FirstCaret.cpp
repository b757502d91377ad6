#include "FirstCaret.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>

namespace rgr {

namespace {

class FirstCaret : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Polish)
      // A selection made before (which placing the caret would undo) has placed it already.
      if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && !edit->hasSelectedText())
        edit->setCursorPosition(edit->cursorPosition());
    return false;
  }
};

}  // namespace

void ReportFirstCaretEarly(QApplication& application) {
  application.installEventFilter(new FirstCaret(&application));
}

}  // namespace rgr
