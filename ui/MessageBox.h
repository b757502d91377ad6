// The Run command's message box: the application title as caption, no icon, the text as
// given (wrapped at word boundaries to at most half the screen's width), and one centred
// "OK" button that is both default and cancel, so a click, Space, Enter, Esc and the
// close box all close it. It opens centred on the screen and is modal for the whole
// application; Show returns once it has been closed.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;

namespace rgr {

class MessageBox : public QDialog {
 public:
  explicit MessageBox(const QString& text);
  QString Text() const;
  static void Show(const QString& text);

 private:
  QLabel* text_;
};

}  // namespace rgr
