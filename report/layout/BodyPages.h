// What laying a report's body out over the PDF's pages found, for the writers to follow:
// where the pages cut each table's rows, which of its parts start a page, how high each
// figure fits on its page, and the pages the headings stand on.
#pragma once

#include <QList>
#include <map>

namespace rgr {

struct BodyPages {
  struct Table {
    QList<QList<int>> breaks;  // for each part of its columns, the body rows that start a page
    // The parts of its columns, taller than half a page, whose caption starts a page: a
    // word processor cuts their rows where the PDF does only if they start where it
    // does.
    QList<int> partsOnNewPage;
  };
  std::map<int, Table> tables;  // by number; a table the pages do not cut is absent
  QList<double> figureHeights;  // points, in order
  QList<int> headingPages;      // in order, counted from the title page's 1
  int pages = 0;                // the title page among them

  const Table& TableOf(int number) const;
  // The figure's height as fitted, or the figure's own before the pages are laid out.
  double FigureHeight(int index) const;
};

}  // namespace rgr
