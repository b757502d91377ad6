#include "classwork/variants/ColumnNames.h"

#include <algorithm>
#include <string>
#include <vector>

#include "classwork/variants/ClassColumns.h"
#include "classwork/variants/Fields.h"

namespace rgr {

namespace {

// Lower case for the two alphabets a header is written in, then the Cyrillic letters
// that look like Latin ones as those: "С", "Км" and "Ак" are typed for "C", "Km" and
// "Ak" on a Russian keyboard. "Н" stays itself: it looks like "H", not "N".
char16_t Folded(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c - u'A' + u'a';
  if (c >= u'А' && c <= u'Я') c = c - u'А' + u'а';
  // "Ё" lies outside the run from "А" to "Я" in Unicode, so the subtraction above does not reach
  // it.
  if (c == u'Ё') c = u'ё';
  // Runs after the lowering, so one case a letter is enough: "Х" has become "х" by now and leaves
  // as the Latin "x". Letters without a twin here stay Cyrillic, which is why "Дх" folds to "дx"
  // and needs its own row beside "Dx".
  switch (c) {
    case u'а': return u'a';
    case u'с': return u'c';
    case u'е': return u'e';
    case u'к': return u'k';
    case u'м': return u'm';
    case u'о': return u'o';
    case u'р': return u'p';
    case u'х': return u'x';
    default: return c;
  }
}

// Drops dots, spaces, tabs and no-break spaces wherever they stand, then folds what is left: "Ф.
// И. О." gives "фиo" with a Latin "o", and so does "ФИО". Other punctuation is kept, so
// "Выполнил(а)" and "Выполнил" are different names.
std::u16string Folded(std::u16string_view text) {
  std::u16string folded;
  for (const char16_t c : text)
    if (c != u'.' && c != u' ' && c != u'\t' && c != u'\u00A0') folded += Folded(c);
  return folded;
}

}  // namespace

std::optional<VariantColumn> ColumnNamed(std::u16string_view field) {
  static const std::vector<std::pair<std::u16string, VariantColumn>> names = [] {
    std::vector<std::pair<std::u16string, VariantColumn>> folded;
    for (const ClassColumn& column : kClassColumns) {
      folded.emplace_back(Folded(column.title), column.column);
      for (std::u16string_view rest = column.spellings; !rest.empty();) {
        const std::size_t bar = std::min(rest.find(u'|'), rest.size());
        folded.emplace_back(Folded(rest.substr(0, bar)), column.column);
        rest.remove_prefix(std::min(bar + 1, rest.size()));
      }
    }
    return folded;
  }();
  const std::u16string folded = Folded(TrimBlanks(field));
  const auto found = std::find_if(names.begin(), names.end(), [&](const auto& name) { return name.first == folded; });
  if (found == names.end()) return std::nullopt;
  return found->second;
}

std::u16string_view ColumnTitle(VariantColumn column) { return ColumnOf(column).title; }

}  // namespace rgr
