// A table as it stands on the pages: each part of its columns (TableShape), cut into
// pieces where a page breaks its rows. Every piece repeats the header row; each after
// the first is captioned "Продолжение таблицы N", and one cut by a page starts a page.
#pragma once

#include <QList>

#include "TableShape.h"

namespace rgr {

struct ReportTable;

struct TablePiece {
  int part;          // of the shape
  int first, last;   // rows [first, last) of the table's body
  bool continued;    // captioned as the table's continuation
  bool newPage;      // a page broke the rows before it, or its caption starts one
  // At most half a page high, its rows' height estimated from its face: a word
  // processor keeps it on one page.
  bool whole;
};

// `breaks`: for each part of the shape, the body rows that start a page;
// `partsOnNewPage`: the parts whose first caption starts one.
QList<TablePiece> PiecesOf(const ReportTable& table, const TableShape& shape, const QList<QList<int>>& breaks,
                           const QList<int>& partsOnNewPage);

// The pieces a word processor is given. A part that fits on one page is kept whole, for
// the word processor to move on to the next page where the rest of its own is too short:
// the PDF's cut of it falls elsewhere in another layout, and a break forced there leaves
// a page mostly empty. A longer part starts a page and is cut where the PDF cuts it.
QList<TablePiece> WordProcessorPiecesOf(const ReportTable& table, const TableShape& shape,
                                        const QList<QList<int>>& breaks, const QList<int>& partsOnNewPage);

}  // namespace rgr
