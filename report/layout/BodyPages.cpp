/*
 * Looks up the layout's findings, with a default for whatever they lack.
 */
#include "BodyPages.h"

#include "report/style/ReportStyle.h"

namespace rgr {

const BodyPages::Table& BodyPages::TableOf(int number) const {
  // Static, since a reference to it outlives the call.
  static const Table kUncut;
  const auto found = tables.find(number);
  return found == tables.end() ? kUncut : found->second;
}

double BodyPages::FigureHeight(int index) const {
  return figureHeights.value(index, page::kBodyWidth * page::kFigureAspect);
}

}  // namespace rgr
