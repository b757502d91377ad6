// The title page's fields, kept between sessions in the platform's settings (on Linux
// ~/.config/trapezoidtab/rgr.conf, group "report").
#pragma once

#include "report/TitleBlock.h"

namespace rgr {

TitleBlock StoredTitleBlock();
void StoreTitleBlock(const TitleBlock& block);

}  // namespace rgr
