/*
 * Builds the table as UTF-16, the form of the names and fields, and converts it to UTF-8 once at
 * the end.
 */
#include "MakeVariants.h"
#include "computation/Errors.h"
#include "texts/NumberTexts.h"

namespace rgr {

std::string VariantsFileText(const std::vector<EntryTexts>& variants) {
  std::u16string text = u"Вариант";
  // The header follows Entries, so each variant's fields must keep that order.
  for (const Entry& entry : Entries) (text += u';') += entry.name;
  text += u'\n';
  for (std::size_t i = 0; i < variants.size(); ++i) {
    text += IntegerText(int(i + 1));
    for (const std::u16string& field : variants[i]) {
      text += u';';
      text += field;
    }
    text += u'\n';
  }
  return Utf8(text);
}

}  // namespace rgr
