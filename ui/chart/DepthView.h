// The orthogonal 3D look of the chart. The axis rect is the front of a box whose back
// wall lies up and to the right by a depth of 15 % of the rect's smaller side: a
// pale-yellow left wall, a white floor and an unfilled back wall are drawn on a layer
// below the grid, and each series is drawn as a ribbon in its own depth slot, the
// first series in front.
#pragma once

#include <vector>

#include "qcustomplot.h"

namespace rgr {

class Series;

class DepthView {
 public:
  DepthView(QCustomPlot& plot, const std::vector<const Series*>& series);
  // Keeps room above and to the right of the axis rect for the depth.
  void UpdateMargins();

 private:
  QCustomPlot& plot_;
};

}  // namespace rgr
