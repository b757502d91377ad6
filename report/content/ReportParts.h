// What a report is made of: the student's title block and the record of the run.
#pragma once

#include "TitleBlock.h"

namespace rgr {

struct RunRecord;

struct ReportParts {
  TitleBlock student;
  const RunRecord& run;
};

}  // namespace rgr
