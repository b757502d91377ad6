/*
 * Looks for both marks in the non-integer entries of the Good lines and departs from the usual one
 * only on one-sided evidence.
 */
#include "DecimalMark.h"

namespace rgr {

char16_t FileDecimalMark(const VariantsFile& file, char16_t usual) {
  const char16_t other = usual == u',' ? u'.' : u',';
  bool seenUsual = false, seenOther = false;
  for (const VariantsLine& line : file.lines) {
    if (line.kind != VariantsLine::Good) continue;
    for (int i = 0; i < EntryCount; ++i) {
      if (Entries[std::size_t(i)].integer) continue;
      const std::u16string& text = line.variant.entries[std::size_t(i)];
      seenUsual = seenUsual || text.find(usual) != std::u16string::npos;
      seenOther = seenOther || text.find(other) != std::u16string::npos;
    }
  }
  // With a usual ",", entries "0.5" and "12" give "."; "0.5" beside "1,5" gives ",", as does a
  // file with no mark at all.
  return seenOther && !seenUsual ? other : usual;
}

}  // namespace rgr
