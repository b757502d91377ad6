#include "classwork/variants/ReportNames.h"

#include <algorithm>
#include <map>
#include <set>

#include "classwork/variants/PaddedNumber.h"

namespace rgr {

namespace {

constexpr std::size_t kMostBytes = 200;  // well below the 255 a Linux file name may have, with room for the extension

bool IsNumeric(const std::u16string& id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

bool IsForbidden(char16_t c) { return c == u'/' || c == u'\\' || c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

std::size_t Utf8Bytes(char16_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : 3; }

// Nor a dot: the extension's follows ("Иванова А. А..pdf").
void TrimSpacesAtEnd(std::u16string& name) { name.erase(name.find_last_not_of(u" .") + 1); }

// On a character's boundary, and without the spaces the cut leaves at the end.
std::u16string CutToBytes(std::u16string name, std::size_t most) {
  std::size_t bytes = 0, i = 0;
  while (i < name.size()) {
    const bool pair = IsHighSurrogate(name[i]) && i + 1 < name.size();
    const std::size_t length = pair ? 4 : Utf8Bytes(name[i]);
    if (bytes + length > most) break;
    bytes += length;
    i += pair ? 2 : 1;
  }
  name.resize(i);
  TrimSpacesAtEnd(name);
  return name;
}

std::u16string Safe(std::u16string name) {
  std::replace_if(name.begin(), name.end(), IsForbidden, u'_');
  name.erase(0, name.find_first_not_of(u' '));
  // A dot may not lead, nor follow another: no hidden file, no way up.
  for (std::size_t i = 0; i < name.size(); ++i)
    if (name[i] == u'.' && (i == 0 || name[i - 1] == u'.')) name[i] = u'_';
  TrimSpacesAtEnd(name);
  return CutToBytes(std::move(name), kMostBytes);
}

struct Widths {
  std::size_t id = 0;    // of the longest numeric variant number
  std::size_t line = 0;  // of the last line number
};

std::u16string NameOf(const Variant& variant, const Widths& widths) {
  const std::u16string line = PaddedNumber(variant.line, widths.line);
  const std::u16string id =
      IsNumeric(variant.id) ? std::u16string(widths.id - variant.id.size(), u'0') + variant.id : variant.id;
  std::u16string name;
  if (variant.name.empty())
    name = Safe(id.empty() ? line : id);
  else
    name = Safe((id.empty() ? line : id) + u"-" + variant.name);
  return name.empty() ? line : name;
}

}  // namespace

std::vector<std::u16string> ReportNames(const VariantsFile& file) {
  std::vector<const Variant*> variants;
  Widths widths;
  for (const VariantsLine& line : file.lines) {
    if (line.kind != VariantsLine::Good) continue;
    variants.push_back(&line.variant);
    if (IsNumeric(line.variant.id)) widths.id = std::max(widths.id, line.variant.id.size());
    widths.line = std::max(widths.line, PaddedNumber(line.variant.line).size());
  }
  std::vector<std::u16string> names;
  for (const Variant* variant : variants) names.push_back(NameOf(*variant, widths));
  // The first of equal names keeps it; a later one takes the first number that no
  // other name has, so that no report overwrites another.
  std::set<std::u16string> taken(names.begin(), names.end());
  std::map<std::u16string, long long> next;  // the number to try for a name seen before: no search from 2 each time
  for (std::u16string& name : names) {
    const auto [seen, first] = next.try_emplace(name, 2);
    if (first) continue;
    for (long long& n = seen->second;; ++n) {
      const std::u16string suffix = u"-" + PaddedNumber(n);
      std::u16string numbered = CutToBytes(name, kMostBytes - suffix.size()) + suffix;
      if (taken.insert(numbered).second) {
        name = std::move(numbered);
        break;
      }
    }
  }
  return names;
}

}  // namespace rgr
