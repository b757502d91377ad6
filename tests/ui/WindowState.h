// Everything on the window that a run, a cancel or a box can change: the entry fields,
// the integral field, every grid cell, and each series' title, legend and points to
// the bit. Compared whole, or with the entries left out where a test types new ones.
#pragma once

#include <QLineEdit>
#include <QStringList>

#include "ui/chart/Chart.h"
#include "ui/grid/StringGrid.h"
#include "ui/Unit1.h"

struct WindowState {
  QStringList entries;  // Edit1 ... Edit10
  QString integral;     // Edit11
  QStringList cells;    // column by column
  QList<QStringList> series;  // title, legend, then "x;y" for each point

  bool operator==(const WindowState&) const = default;

  static WindowState Of(const TForm1& form) {
    WindowState s;
    for (QLineEdit* e : {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6, form.Edit7,
                         form.Edit8, form.Edit9, form.Edit10})
      s.entries << e->text();
    s.integral = form.Edit11->text();
    for (int c = 0; c < 20; ++c)
      for (int r = 0; r < 20; ++r) s.cells << form.StringGrid1->Cell(c, r);
    for (int i = 0; i < 4; ++i) {
      const rgr::Series& series = form.Chart1->SeriesAt(i);
      QStringList points{series.Title(), series.LegendText()};
      for (int p = 0; p < series.Xs().size(); ++p)
        points << QString::number(series.Xs()[p], 'g', 17) + ";" + QString::number(series.Ys()[p], 'g', 17);
      s.series << points;
    }
    return s;
  }

  // The results alone: what a run shows, whatever was typed since.
  WindowState Results() const {
    WindowState s = *this;
    s.entries.clear();
    return s;
  }
};
