// The names of the reports a batch writes into one folder, one a variant.
#pragma once

#include <string>
#include <vector>

#include "classwork/variants/VariantsFile.h"

namespace rgr {

// File names without extension for each Good line's report, in file order: "03-Иванова"
// from the variant's number and the student's name, "03" from the number, "07-Иванова"
// from the line number and the name, "07" from the line number alone. Numbers are
// padded with zeros so that the names sort as the file does. A name is one that FAT32,
// exFAT and NTFS take as well as Linux: never empty, never leaving the folder (no "..",
// no leading "."), none of \ / : * ? " < > | nor a control character (each made "_"),
// no bidirectional control (dropped), no blank or dot at the end, no device name of
// Windows ("con", "NUL.txt": "con_", "NUL_.txt"), at most 200 bytes of UTF-8. Names that
// come out the same, or differ only in case as those file systems compare them, are
// told apart by "-2", "-3"… in file order.
std::vector<std::u16string> ReportNames(const VariantsFile& file);

}  // namespace rgr
