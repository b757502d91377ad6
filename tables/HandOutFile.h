// The variants a teacher hands out, saved in the form the class's tools take: a
// spreadsheet's workbook or CSV (a header row "Вариант", C … Da, then a row a variant
// numbered from 1; numbers as numbers in the workbook; CSV as CsvFile.h writes it,
// fields split as spreadsheets expect beside the entries' decimal separator), either
// of which reads back as a variants file; or a Moodle question bank (MoodleQuiz.h).
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "XlsxTable.h"
#include "run/Entries.h"

namespace rgr {

enum class HandOutFormat { Workbook, Csv, Moodle };

// Whole or not at all; throws SaveError. `seed` names the quiz's category; the
// answers are accepted as MoodleQuiz.h accepts them by default.
void SaveHandOut(const QString& path, HandOutFormat format, const std::vector<EntryTexts>& variants, std::uint64_t seed,
                 char16_t separator);

// A text as it stands (an entry, an id, an answer), and as a number where it reads as
// one with `separator`.
SheetCell NumberOrText(const std::u16string& text, char16_t separator);

}  // namespace rgr
