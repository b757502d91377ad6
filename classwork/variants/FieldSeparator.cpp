#include "classwork/variants/FieldSeparator.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "classwork/variants/ColumnNames.h"
#include "classwork/variants/Fields.h"
#include "run/Entries.h"
#include "texts/Quoted.h"

namespace rgr {

namespace {

// Enough records to tell; a file of a million lines is not read three times over.
constexpr std::size_t kRecordsLookedAt = 1000;

// The separator with the highest score, the earlier one on a tie; 0 when none scores.
template <typename Score>
char16_t Best(Score score) {
  char16_t best = 0;
  std::size_t highest = 0;
  for (std::size_t i = 0; i < std::size(kFieldSeparators); ++i)
    if (const std::size_t s = score(i); s > highest) best = kFieldSeparators[i], highest = s;
  return best;
}

}  // namespace

char16_t GuessFieldSeparator(std::u16string_view text) {
  std::array<std::vector<TextRecord>, std::size(kFieldSeparators)> records;  // under each separator
  for (std::size_t i = 0; i < records.size(); ++i) records[i] = SplitRecords(text, kFieldSeparators[i], kRecordsLookedAt);
  if (records.front().empty()) return u';';
  // The header may stand under a title.
  const char16_t header = Best([&](std::size_t i) {
    std::size_t named = 0;
    for (std::size_t r = 0; r < std::min(records[i].size(), kHeaderRowsLookedAt); ++r) {
      const std::vector<std::u16string>& fields = records[i][r].fields;
      named = std::max(named, std::size_t(std::count_if(fields.begin(), fields.end(), [](const std::u16string& field) {
                         return ColumnNamed(field).has_value();
                       })));
    }
    return named;
  });
  if (header != 0) return header;
  const char16_t entries = Best([&](std::size_t i) {
    return std::size_t(std::count_if(records[i].begin(), records[i].end(), [](const TextRecord& record) {
      return record.fields.size() == std::size_t(EntryCount);
    }));
  });
  if (entries != 0) return entries;
  const char16_t most = Best([&](std::size_t i) { return records[i].front().fields.size() - 1; });
  return most != 0 ? most : u';';
}

std::u16string SeparatorName(char16_t separator) {
  if (separator == u'\t') return u"табуляцию";
  return Quoted(std::u16string(1, separator));
}

}  // namespace rgr
