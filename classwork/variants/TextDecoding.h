// The bytes of a text file as UTF-16 code units, whatever a teacher's editor or
// spreadsheet saved: UTF-8 with or without a byte order mark, or UTF-16 with one.
#pragma once

#include <string>
#include <string_view>

namespace rgr {

struct DecodedText {
  std::u16string text;     // without the byte order mark; every surrogate paired
  std::u16string refusal;  // non-empty: the bytes are not a text this reads
};

// Ill-formed UTF-8 and lone surrogates become U+FFFD, never a refusal: one bad character
// spoils one entry, not the whole file.
DecodedText DecodeText(std::string_view bytes);

}  // namespace rgr
