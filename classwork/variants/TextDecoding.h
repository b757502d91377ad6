// The bytes of a text file as UTF-16 code units, whatever a teacher's editor or
// spreadsheet saved: UTF-8 with or without a byte order mark, UTF-16 with one,
// Windows-1251, which Russian-language spreadsheets write, or UTF-8 and Windows-1251
// lines mixed, as in a class put together from two files; and the binary files taken
// for one (a workbook, a PDF, an archive), refused with how to save them instead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rgr {

struct DecodedText {
  std::u16string text;     // without the byte order mark; every surrogate paired
  std::u16string refusal;  // non-empty: the bytes are not a text this reads
  std::vector<std::u16string> warnings;  // read all the same: an encoding assumed, bytes left out
};

// Lines end in LF, CRLF or a CR alone, and are numbered from 1 in the warnings. Without
// the UTF-16 mark, a line that is not well-formed UTF-8 is Windows-1251: a line of that
// encoding is almost never valid UTF-8, and one meant as UTF-8 but spoilt is rarer than a
// spreadsheet's own encoding. A warning names such lines, or, where no line is UTF-8
// beyond ASCII and the UTF-8 mark is missing, says the file is in Windows-1251. NUL bytes
// are left out, their lines named, unless the bytes look like UTF-16 without its mark:
// that is refused. With the UTF-16 mark, lone surrogates become U+FFFD.
DecodedText DecodeText(std::string_view bytes);

// A ZIP archive: an .xlsx or .ods workbook, or some other archive.
bool IsZipArchive(std::string_view bytes);

// An archive refused as neither.
inline constexpr std::u16string_view kNotASheet = u"это архив ZIP, но не таблица .xlsx или .ods";

// The advice every refusal of a file that is not a text ends with.
inline constexpr std::u16string_view kSaveAsCsv = u"сохраните таблицу как CSV с разделителем «;»";

}  // namespace rgr
