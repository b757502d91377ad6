/*
 * An application-wide event filter turns a Shift+F10 press into a keyboard context-menu event sent
 * straight to the widget with the focus, and swallows the press.
 */
#include "MenuKey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace rgr {

namespace {

class ShiftF10 : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    QWidget* focus = QApplication::focusWidget();
    // A press passes the QWindow first and, if ignored, the parents too; matching the focus widget
    // skips those, and a null focus.
    if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier || watched != focus) return false;
    // Where the Menu key puts it: at the text cursor or the current cell.
    const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at), Qt::NoModifier);
    QApplication::sendEvent(focus, &menu);
    return true;
  }
};

}  // namespace

void OpenContextMenusOnShiftF10(QApplication& application) {
  application.installEventFilter(new ShiftF10(&application));
}

}  // namespace rgr
