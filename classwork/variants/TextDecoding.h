// The bytes of a text file as UTF-16 code units, whatever a teacher's editor or
// spreadsheet saved: UTF-8 with or without a byte order mark, UTF-16 with one, or
// Windows-1251, which Russian-language spreadsheets write; and the binary files taken
// for one (a workbook, a PDF, an archive), refused with how to save them instead.
#pragma once

#include <string>
#include <string_view>

namespace rgr {

struct DecodedText {
  std::u16string text;     // without the byte order mark; every surrogate paired
  std::u16string refusal;  // non-empty: the bytes are not a text this reads
  std::u16string warning;  // non-empty: the encoding was assumed, as this says
};

// Without a byte order mark, bytes that are not well-formed UTF-8 are Windows-1251: a
// file of that encoding is almost never valid UTF-8, and one that is meant as UTF-8 but
// spoilt is rarer than a spreadsheet's own encoding. With the UTF-8 mark, ill-formed
// UTF-8 becomes U+FFFD, as do lone surrogates in UTF-16: one bad character spoils one
// entry, not the whole file.
DecodedText DecodeText(std::string_view bytes);

// A ZIP archive: an .xlsx or .ods workbook, or some other archive.
bool IsZipArchive(std::string_view bytes);

// An archive refused as neither.
inline constexpr std::u16string_view kNotASheet = u"это архив ZIP, но не таблица .xlsx или .ods";

// The advice every refusal of a file that is not a text ends with.
inline constexpr std::u16string_view kSaveAsCsv = u"сохраните таблицу как CSV с разделителем «;»";

}  // namespace rgr
