/*
 * Tries the refused text again with the other decimal mark and words a hint only when it then
 * parses; other runs get an empty string.
 */
#include "SeparatorHint.h"

#include "texts/NumberTexts.h"

namespace rgr {

std::u16string MarkName(char16_t separator, bool instrumental) {
  if (separator == u',') return instrumental ? u"запятой" : u"запятая";
  return instrumental ? u"точкой" : u"точка";
}

std::u16string SeparatorHint(const RunRecord& run, int line, SlipRemedy remedy) {
  const int entry = run.read;
  const bool commaOrPoint = run.separator == u',' || run.separator == u'.';
  // The bound is tested before Entries is indexed. An integer field has no decimal mark, so
  // swapping marks could not explain its refusal.
  if (!commaOrPoint || run.ending != RunRecord::Ending::Failed || run.stage != RunRecord::Stage::Reading ||
      entry >= EntryCount || Entries[std::size_t(entry)].integer)
    return {};
  const char16_t other = run.separator == u',' ? u'.' : u',';
  try {
    // The parsed value is dropped: only whether ParseReal throws matters. A text that fails with
    // this mark too was refused for another reason.
    ParseReal(run.texts[entry], other);
  } catch (const Error&) {
    return {};
  }
  const std::u16string slip = u"строка " + IntegerText(line) + u", поле " + std::u16string(Entries[std::size_t(entry)].name) +
                              u": «" + run.texts[entry] + u"» записано с " + MarkName(other, true) + u", а числа читаются с " +
                              MarkName(run.separator, true);
  if (remedy == SlipRemedy::MendTheFile) return slip + u"; исправьте его в файле и откройте файл снова";
  return slip + u"; если в файле десятичный разделитель — " + MarkName(other, false) + u", запустите с --decimal-separator=" + other;
}

}  // namespace rgr
