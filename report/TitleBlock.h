// The block of a report's title page that belongs to the student: who did the work,
// the group, the variant and who checks it. A field left empty is printed as a line to
// fill in by hand.
#pragma once

#include <QString>

namespace rgr {

struct TitleBlock {
  QString author, group, variant, checker;

  bool operator==(const TitleBlock&) const = default;
};

}  // namespace rgr
