// Driving the teacher's window as a teacher does: a class file on disk, its steps as the
// menu offers them, and the dialogs and boxes they bring up answered.
#pragma once

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "ui/teacher/TeacherWindow.h"

namespace teacher_driver {

// Variants made with seed 7, written with points as a spreadsheet in an English locale
// exports them; Сидоров's answer is wrong, Смирнов's too short; the last is numbered 10.
inline constexpr char kClass[] =
    "Вариант;C;D;Eps;Km;Xn;Dx;N;An;Ak;Da;ФИО;Ответ\n"
    "1;2;2.5;0.01;16;0.9;0.1;6;0.5;1.1;0.2;Иванова А.;10.41256667\n"
    "2;1.8;2.3;0.001;25;-0.4;0.1;14;0.7;0.8;0.1;Петров Б.;9.361851717\n"
    "3;1;2;0.001;15;-0.1;0.25;11;-0.1;0.4;0.25;Сидоров В.;0.5\n"
    "4;-0.4;0.2;0.0001;21;-0.8;0.2;11;0.7;3.7;1;Кузнецова Г.;0.00477598553\n"
    "5;1.3;1.8;0.01;25;-0.4;0.25;12;-0.8;0.2;1;Смирнов Д.;3.156\n"
    "10;1.4;2.9;0.01;16;-1;0.25;12;0.1;1.1;0.5;Попова Е.;37.49685852\n";

// Answers a dialog of type `Dialog` whenever one comes up, once each.
template <class Dialog>
class Answering {
 public:
  explicit Answering(std::function<void(Dialog&)> answer) {
    QObject::connect(&poll_, &QTimer::timeout, [this, answer] {
      Dialog* dialog = nullptr;
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* shown = dynamic_cast<Dialog*>(top); shown && shown->isVisible()) dialog = shown;
      if (!dialog || dialog == answered_) return;
      answered_ = dialog;
      ++shown;
      answer(*dialog);
    });
    poll_.start(10);
  }
  int shown = 0;

 private:
  QTimer poll_;
  QPointer<QObject> answered_;  // null once gone: the next dialog may take its address
};

inline QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
  return path;
}

inline QString Cell(const rgr::TeacherWindow& w, int row, int column) {
  return w.Table()->model()->index(row, column).data().toString();
}

inline QStringList Column(const rgr::TeacherWindow& w, int column) {
  QStringList texts;
  for (int row = 0; row < w.Table()->model()->rowCount(); ++row) texts << Cell(w, row, column);
  return texts;
}

// The item `text` of any of the window's menus.
inline QAction* Step(const rgr::TeacherWindow& w, const QString& text) {
  for (QAction* menu : w.menuBar()->actions())
    for (QAction* a : menu->menu()->actions())
      if (a->text() == text) return a;
  qFatal("no step %s", qPrintable(text));
}

// The text of the error box that `step` brings up, closed with OK; empty if none came.
inline QString ErrorBoxDuring(const std::function<void()>& step) {
  QString text;
  Answering<QMessageBox> ok([&text](QMessageBox& box) {
    text = box.text();
    box.button(QMessageBox::Ok)->click();
  });
  step();
  return text;
}

}  // namespace teacher_driver
