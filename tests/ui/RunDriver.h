// Driving the window as a user does: typing the ten entries, pressing a button and
// closing whatever box comes up with its OK button.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "ui/MessageBox.h"
#include "ui/Unit1.h"

// What came up while a button was pressed: the Run command's message box or the error
// box, with its caption and text.
struct Box {
  enum Kind { None, Message, Error } kind = None;
  QString title, text;
  int count = 0;
};

// The window's own example: 0, 1, 0,001, 20, 0,5, 0,5, 4, 1, 2, 0,5.
inline QStringList Example() {
  return {"0", "1", "0,001", "20", "0,5", "0,5", "4", "1", "2", "0,5"};
}

// The texts with entry `field` (counted from 1) replaced.
inline QStringList With(QStringList texts, int field, const QString& text) {
  texts[field - 1] = text;
  return texts;
}

inline QList<QLineEdit*> Entries(const TForm1& form) {
  return {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5,
          form.Edit6, form.Edit7, form.Edit8, form.Edit9, form.Edit10};
}

inline void TypeEntries(const TForm1& form, const QStringList& texts) {
  const QList<QLineEdit*> edits = Entries(form);
  for (int i = 0; i < edits.size(); ++i) {
    QLineEdit* edit = edits[i];
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, texts.value(i));
    QCOMPARE(edit->text(), texts.value(i));
  }
}

// Presses the button and closes each box that comes up with its OK button.
inline Box Press(QPushButton* button) {
  Box box;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    ++box.count;
    box.title = modal->windowTitle();
    if (auto* m = qobject_cast<QMessageBox*>(modal)) {
      box.kind = Box::Error;
      box.text = m->text();
      m->button(QMessageBox::Ok)->click();
    } else if (auto* m = dynamic_cast<rgr::MessageBox*>(modal)) {
      box.kind = Box::Message;
      box.text = m->Text();
      m->findChild<QPushButton*>()->click();
    }
  });
  poll.start(10);
  QTest::mouseClick(button, Qt::LeftButton);
  return box;
}

// Presses the button and cancels the run with the progress dialog's button as soon as
// the dialog shows, as a user who changed their mind does.
inline Box PressAndCancel(QPushButton* button) {
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* dialog = button->window()->findChild<QProgressDialog*>();
    if (!dialog || !dialog->isVisible()) return;
    watch.stop();
    dialog->findChild<QPushButton*>()->click();
  });
  watch.start(50);
  return Press(button);
}
