// The window's save commands as a user reaches them, and the error box a failed one
// brings up.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "ui/chart/Chart.h"
#include "ui/grid/StringGrid.h"
#include "ui/Unit1.h"

// A cell in the grid and a curve in the chart, so that both have something to save.
inline void PutSomethingToSave(TForm1& form) {
  form.StringGrid1->SetCell(0, 0, "X/A");
  form.Chart1->SeriesAt(0).AddXY(1, 2);
  form.Chart1->SeriesAt(0).AddXY(2, 3);
}

// "Сохранить как…" in the context menu of the grid ("grid") or of the chart.
inline QAction* SaveAction(const TForm1& form, const QString& what) {
  return what == "grid" ? form.StringGrid1->Body()->actions().at(1) : form.Chart1->ContextMenu()->actions().at(1);
}

// Triggers the action from the event loop, as a menu click does, and returns the text
// of the error box it brings up (closed with OK), or nothing.
inline QString ErrorBoxAfter(QAction* action) {
  QString text;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      box->button(QMessageBox::Ok)->click();
    }
  });
  poll.start(10);
  QTimer::singleShot(0, action, &QAction::trigger);
  (void)QTest::qWaitFor([&] { return !text.isEmpty(); }, 3000);
  return text;
}
