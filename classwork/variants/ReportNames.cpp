#include "classwork/variants/ReportNames.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#ifdef _WIN32
#include <windows.h>  // CharUpperBuffW
#else
#include <locale.h>  // newlocale, for towupper_l
#include <wctype.h>  // towupper_l
#endif

#include "classwork/variants/PaddedNumber.h"
#include "classwork/variants/VisibleText.h"

namespace rgr {

namespace {

constexpr std::size_t kMostBytes = 200;  // well below the 255 a Linux file name may have, with room for the extension

bool IsNumeric(const std::u16string& id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// What FAT32, exFAT and NTFS refuse in a name, and the control characters.
bool IsForbidden(char16_t c) {
  return std::u16string_view(u"\\/:*?\"<>|").find(c) != std::u16string_view::npos || c < 0x20 ||
         (c >= 0x7F && c <= 0x9F);
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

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

char16_t UpperAscii(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 0x20) : c; }

// The length of the device name Windows keeps that `name` begins with, whatever the case
// and whatever follows a dot ("con", "NUL.txt", "COM1 .tar.gz" open the device, not a
// file); 0 for none.
std::size_t DeviceNameLength(std::u16string_view name) {
  std::u16string_view stem = name.substr(0, name.find(u'.'));
  stem = stem.substr(0, stem.find_last_not_of(u' ') + 1);
  std::u16string upper(stem);
  std::transform(upper.begin(), upper.end(), upper.begin(), UpperAscii);
  for (const std::u16string_view device : {u"CON", u"PRN", u"AUX", u"NUL"})
    if (upper == device) return stem.size();
  // The ports, numbered by a digit or a superscript one, two or three.
  const bool port = upper.size() == 4 && (upper.starts_with(u"COM") || upper.starts_with(u"LPT")) &&
                    std::u16string_view(u"0123456789\u00B9\u00B2\u00B3").find(upper[3]) != std::u16string_view::npos;
  return port ? stem.size() : 0;
}

std::u16string Safe(std::u16string name) {
  std::erase_if(name, IsBidiControl);  // they show nothing: nothing is lost
  std::replace_if(name.begin(), name.end(), IsForbidden, u'_');
  name.erase(0, name.find_first_not_of(u' '));
  // A dot may not lead, nor follow another: no hidden file, no way up.
  for (std::size_t i = 0; i < name.size(); ++i)
    if (name[i] == u'.' && (i == 0 || name[i - 1] == u'.')) name[i] = u'_';
  TrimSpacesAtEnd(name);
  name = CutToBytes(std::move(name), kMostBytes);
  if (const std::size_t device = DeviceNameLength(name); device > 0)
    name = CutToBytes(std::move(name), kMostBytes - 1).insert(device, u"_");
  return name;
}

// As NTFS and exFAT compare names, each UTF-16 unit by its simple upper case: "Иванов"
// and "иванов" are one file there.
#ifdef _WIN32
// Windows' own upper case of a unit, the table its file systems compare by.
std::u16string FileSystemKey(std::u16string name) {
  for (char16_t& c : name) {
    if (IsSurrogate(c)) continue;
    wchar_t unit = wchar_t(c);
    CharUpperBuffW(&unit, 1);
    c = char16_t(unit);
  }
  return name;
}
#else
std::u16string FileSystemKey(std::u16string name) {
  static const locale_t unicode = [] {
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    return utf8 != locale_t(nullptr) ? utf8 : newlocale(LC_CTYPE_MASK, "C", locale_t(nullptr));
  }();
  for (char16_t& c : name) {
    if (IsSurrogate(c)) continue;
    const wint_t upper = towupper_l(wint_t(c), unicode);
    if (upper <= 0xFFFF) c = char16_t(upper);
  }
  return name;
}
#endif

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
  std::set<std::u16string> taken;
  for (const std::u16string& name : names) taken.insert(FileSystemKey(name));
  std::map<std::u16string, long long> next;  // the number to try for a name seen before: no search from 2 each time
  for (std::u16string& name : names) {
    const auto [seen, first] = next.try_emplace(FileSystemKey(name), 2);
    if (first) continue;
    for (long long& n = seen->second;; ++n) {
      const std::u16string suffix = u"-" + PaddedNumber(n);
      std::u16string numbered = CutToBytes(name, kMostBytes - suffix.size()) + suffix;
      if (taken.insert(FileSystemKey(numbered)).second) {
        name = std::move(numbered);
        break;
      }
    }
  }
  return names;
}

}  // namespace rgr
