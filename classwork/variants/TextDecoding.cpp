/*
 * Turns raw bytes into UTF-16 by trying encodings from the surest sign to the weakest. DecodeText
 * first looks for a UTF-16 byte order mark, then lets BinaryRefusal turn away known binary formats
 * and stray zero bytes, then reads UTF-8, and falls back to Windows-1251 when unmarked bytes are
 * not well-formed UTF-8. The order matters, since each step relies on the earlier ones having
 * taken their cases out. The decoders do not fail: what they cannot read becomes U+FFFD.
 */
#include "classwork/variants/TextDecoding.h"

namespace rgr {

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

void AppendCodePoint(char32_t code, std::u16string& text) {
  if (code < 0x10000) {
    text += char16_t(code);
  } else {
    // Beyond 16 bits the code is split into a surrogate pair: 0x1F600 less 0x10000 is 0xF600,
    // whose upper ten bits give 0xD83D and lower ten 0xDE00.
    code -= 0x10000;
    text += char16_t(0xD800 + (code >> 10));
    text += char16_t(0xDC00 + (code & 0x3FF));
  }
}

// Each maximal ill-formed subpart becomes one replacement character, as Unicode
// recommends, so that a bad byte never swallows the separator after it. `wellFormed`
// tells whether there was none.
std::u16string FromUtf8(std::string_view bytes, bool& wellFormed) {
  wellFormed = true;
  std::u16string text;
  // Enough for the whole result: no UTF-16 unit comes from less than one byte.
  text.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char lead = bytes[i];
    if (lead < 0x80) {
      text += char16_t(lead);
      ++i;
      continue;
    }
    std::size_t length = 0;
    char32_t code = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range: no overlong forms, no surrogates
    // The lead byte fixes the length and gives the top bits of the code: 0xD0 0x96 starts with
    // 0x10, and the next byte's six bits make it 0x416, "Ж".
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, code = lead & 0x0F;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, code = lead & 0x07;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      // A continuation byte with no lead, or a byte that can start no sequence, is replaced alone.
      text += kReplacement;
      wellFormed = false;
      ++i;
      continue;
    }
    std::size_t read = 1;
    for (; read < length && i + read < bytes.size(); ++read) {
      const unsigned char next = bytes[i + read];
      if (next < low || next > high) break;
      code = code << 6 | (next & 0x3F);
      // The narrowed range applies to the second byte alone; later ones may be anything from 0x80
      // to 0xBF.
      low = 0x80, high = 0xBF;
    }
    // The byte that broke the sequence is not counted in `read`, so it is examined afresh as a
    // lead: 0xD0 followed by ";" gives U+FFFD and then ";". A sequence cut off by the end of the
    // text also gives one U+FFFD.
    i += read;
    if (read < length) {
      text += kReplacement;
      wellFormed = false;
    } else {
      AppendCodePoint(code, text);
    }
  }
  return text;
}

std::u16string FromUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string units;
  units.reserve(bytes.size() / 2 + 1);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const unsigned char first = bytes[i], second = bytes[i + 1];
    units += bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
  }
  // An odd byte at the end is half a unit and cannot be decoded.
  if (bytes.size() % 2 != 0) units += kReplacement;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const bool high = units[i] >= 0xD800 && units[i] <= 0xDBFF;
    const bool low = units[i] >= 0xDC00 && units[i] <= 0xDFFF;
    // A proper pair is stepped over whole; otherwise its low half would be taken for a lone one on
    // the next turn.
    if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
      ++i;
    else if (high || low)
      units[i] = kReplacement;
  }
  return units;
}

// The upper half of Windows-1251 from 0x80 to 0xBF; 0xC0…0xFF are А…я in order.
constexpr char16_t kCp1251[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

std::u16string FromCp1251(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  // The unsigned type matters: as a signed char, a byte from 0x80 up would be negative and pass
  // for ASCII.
  for (const unsigned char byte : bytes)
    text += byte < 0x80 ? char16_t(byte) : byte < 0xC0 ? kCp1251[byte - 0x80] : char16_t(0x0410 + (byte - 0xC0));
  return text;
}

// What a binary file taken for a text looks like, and what to do with it; empty for a
// text.
std::u16string BinaryRefusal(std::string_view bytes) {
  if (bytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
    return u"это книга Excel 97–2003 (.xls), а она не читается; сохраните таблицу как .xlsx или " +
           std::u16string(kSaveAsCsv);
  if (bytes.starts_with("%PDF-")) return u"это документ PDF, а не таблица; " + std::u16string(kSaveAsCsv);
  if (IsZipArchive(bytes))
    return std::u16string(kNotASheet) + u"; " + std::u16string(kSaveAsCsv);
  // Latin letters, digits and separators in UTF-16 each carry a zero byte, so even one short
  // numeric line shows it.
  if (bytes.find('\0') != std::string_view::npos)
    return u"в файле есть нулевые байты — похоже, он в UTF-16 без метки порядка байтов; сохраните его в UTF-8";
  return {};
}

}  // namespace

bool IsZipArchive(std::string_view bytes) {
  // The second signature is how an archive without entries begins.
  return bytes.starts_with("PK\x03\x04") || bytes.starts_with("PK\x05\x06");
}

DecodedText DecodeText(std::string_view bytes) {
  // Has to come before BinaryRefusal, which would turn marked UTF-16 away for its zero bytes.
  if (bytes.starts_with("\xFF\xFE")) return {FromUtf16(bytes.substr(2), false), {}, {}};
  if (bytes.starts_with("\xFE\xFF")) return {FromUtf16(bytes.substr(2), true), {}, {}};
  if (std::u16string refusal = BinaryRefusal(bytes); !refusal.empty()) return {{}, std::move(refusal), {}};
  bool wellFormed = true;
  // The mark settles the encoding, so `wellFormed` is ignored here and ill-formed bytes do not
  // lead to Windows-1251.
  if (bytes.starts_with("\xEF\xBB\xBF")) return {FromUtf8(bytes.substr(3), wellFormed), {}, {}};
  std::u16string text = FromUtf8(bytes, wellFormed);
  // The UTF-8 attempt is thrown away and the bytes are read again from the start, so the text
  // never mixes two encodings.
  if (!wellFormed)
    return {FromCp1251(bytes), {},
            u"файл не в UTF-8: он прочитан в кодировке Windows-1251, в которой его сохраняют русские таблицы"};
  return {std::move(text), {}, {}};
}

}  // namespace rgr
