// The names of the reports a batch writes into one folder, one a variant.
#pragma once

#include <string>
#include <vector>

#include "classwork/variants/VariantsFile.h"

namespace rgr {

// File names without extension for each Good line's report, in file order: "03-Иванова"
// from the variant's number and the student's name, "03" from the number, "07-Иванова"
// from the line number and the name, "07" from the line number alone. Numbers are
// padded with zeros so that the names sort as the file does. A name is never empty,
// never leaves the folder (no "/", "\", "..", leading "."), holds no control character
// and at most 200 bytes of UTF-8; names that come out the same are told apart by "-2",
// "-3"… in file order.
std::vector<std::u16string> ReportNames(const VariantsFile& file);

}  // namespace rgr
