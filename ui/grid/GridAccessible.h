// What a screen reader finds inside a StringGrid: its scrolling part, the one table,
// and the scroll bars. The corner, the header row and the header column are views of
// their own for the eye only; the table already has their texts as its headers.
#pragma once

class QTableView;

namespace rgr {

// Once for the application; later calls do nothing.
void InstallGridAccessible();

// On every focus the table gets, its current cell is reported focused too, as Qt does
// only when the current cell moves: else a screen reader reached by Tab names the
// table and nothing of the cell it is on.
void ReportCurrentCellOnFocus(QTableView* table);

}  // namespace rgr
