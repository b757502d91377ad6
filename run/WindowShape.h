// What the window holds of a run: its grid's columns and rows (the headers' included)
// and its chart's series. A run records all it writes; a cell beyond the grid no view
// shows, and a curve beyond the series ends the run with ListIndexError.
#pragma once

namespace rgr {

inline constexpr int GridSize = 20;
inline constexpr int SeriesCount = 4;

}  // namespace rgr
