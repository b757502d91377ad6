#include "classwork/variants/FieldSeparator.h"

#include <algorithm>

#include "classwork/variants/ColumnNames.h"
#include "classwork/variants/Fields.h"
#include "run/Entries.h"
#include "texts/Quoted.h"

namespace rgr {

namespace {

// Enough lines to tell; a file of a million lines is not read three times over.
constexpr std::size_t kLinesLookedAt = 1000;

// The separator with the highest score, the earlier one on a tie; 0 when none scores.
template <typename Score>
char16_t Best(Score score) {
  char16_t best = 0;
  std::size_t highest = 0;
  for (const char16_t separator : kFieldSeparators)
    if (const std::size_t s = score(separator); s > highest) best = separator, highest = s;
  return best;
}

}  // namespace

char16_t GuessFieldSeparator(const std::vector<std::u16string_view>& lines) {
  if (lines.empty()) return u';';
  const char16_t header = Best([&](char16_t separator) {
    const std::vector<std::u16string> fields = SplitFields(lines.front(), separator);
    return std::size_t(std::count_if(fields.begin(), fields.end(),
                                     [](const std::u16string& field) { return ColumnNamed(field).has_value(); }));
  });
  if (header != 0) return header;
  const std::size_t looked = std::min(lines.size(), kLinesLookedAt);
  const char16_t entries = Best([&](char16_t separator) {
    return std::size_t(std::count_if(lines.begin(), lines.begin() + looked, [separator](std::u16string_view line) {
      return SplitFields(line, separator).size() == std::size_t(EntryCount);
    }));
  });
  if (entries != 0) return entries;
  const char16_t most = Best([&](char16_t separator) { return SplitFields(lines.front(), separator).size() - 1; });
  return most != 0 ? most : u';';
}

std::u16string SeparatorName(char16_t separator) {
  if (separator == u'\t') return u"табуляцию";
  return Quoted(std::u16string(1, separator));
}

}  // namespace rgr
