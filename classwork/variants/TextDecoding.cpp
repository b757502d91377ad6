#include "classwork/variants/TextDecoding.h"

#include <algorithm>

#include "classwork/variants/LineList.h"

namespace rgr {

namespace {

constexpr char16_t kReplacement = u'\uFFFD';
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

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

// Whether `bytes` are well-formed UTF-8: no overlong forms, no surrogates, nothing past
// U+10FFFF. Only then are they appended to `text`.
bool AppendUtf8(std::string_view bytes, std::u16string& text) {
  const std::size_t kept = text.size();
  const auto illFormed = [&] {
    text.resize(kept);
    return false;
  };
  for (std::size_t i = 0; i < bytes.size();) {
    const unsigned char lead = bytes[i];
    std::size_t length = 1;
    char32_t code = lead;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead < 0x80) {
    } else if (lead >= 0xC2 && lead <= 0xDF) {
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
      return illFormed();
    }
    if (bytes.size() - i < length) return illFormed();
    for (std::size_t k = 1; k < length; ++k) {
      const unsigned char next = bytes[i + k];
      if (next < low || next > high) return illFormed();
      code = code << 6 | (next & 0x3F);
      low = 0x80, high = 0xBF;
    }
    AppendCodePoint(code, text);
    i += length;
  }
  return true;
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

void AppendCp1251(std::string_view bytes, std::u16string& text) {
  for (const unsigned char byte : bytes)
    text += byte < 0x80 ? char16_t(byte) : byte < 0xC0 ? kCp1251[byte - 0x80] : char16_t(0x0410 + (byte - 0xC0));
}

// UTF-16 without its mark, not a NUL strayed into an 8-bit text: a class's characters
// (digits, Latin and Cyrillic letters) lie below U+0500, so most bytes of one parity are
// 0x00 or 0x04, and few of the other are NUL.
bool LooksLikeUtf16(std::string_view bytes) {
  if (bytes.find('\0') == std::string_view::npos) return false;
  for (const std::size_t parity : {0, 1}) {
    std::size_t high = 0, nulsBeside = 0, pairs = 0;
    for (std::size_t i = parity; i < bytes.size(); i += 2, ++pairs) {
      high += bytes[i] == '\0' || bytes[i] == '\x04';
      const std::size_t beside = i ^ 1;
      nulsBeside += beside < bytes.size() && bytes[beside] == '\0';
    }
    if (2 * high > pairs && 2 * nulsBeside < pairs) return true;
  }
  return false;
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
  if (!bytes.starts_with(kUtf8Mark) && LooksLikeUtf16(bytes))
    return u"в файле есть нулевые байты — похоже, он в UTF-16 без метки порядка байтов; сохраните его в UTF-8";
  return {};
}

// Each line of `bytes` with its end (LF, CRLF or a CR alone), numbered from 1. A CR and
// an LF with NULs between are CRLF, as they are once the NULs are left out.
template <typename Use>
void ForEachLine(std::string_view bytes, Use use) {
  int number = 1;
  for (std::size_t start = 0; start < bytes.size(); ++number) {
    std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
    if (end < bytes.size() && bytes[end] == '\r') {
      const std::size_t next = bytes.find_first_not_of('\0', end + 1);
      if (next != std::string_view::npos && bytes[next] == '\n') end = next;
    }
    end = std::min(end + 1, bytes.size());
    use(number, bytes.substr(start, end - start));
    start = end;
  }
}

std::u16string NotUtf8(const std::vector<int>& lines) {
  const bool one = lines.size() == 1;
  return (one ? u"строка " : u"строки ") + LineList(lines) +
         (one ? u" не в UTF-8: она прочитана" : u" не в UTF-8: они прочитаны") + u" в кодировке Windows-1251";
}

std::u16string NulsLeftOut(const std::vector<int>& lines, std::size_t nuls) {
  const std::u16string where = (lines.size() == 1 ? u"в строке " : u"в строках ") + LineList(lines);
  return where + (nuls == 1 ? u" нулевой байт — он пропущен" : u" нулевые байты — они пропущены");
}

// UTF-8 and Windows-1251, line by line.
DecodedText FromEightBit(std::string_view bytes, bool marked) {
  DecodedText decoded;
  decoded.text.reserve(bytes.size());
  std::vector<int> notUtf8, withNuls;
  std::size_t nuls = 0;
  bool utf8 = false;  // some line is UTF-8 beyond ASCII
  std::string withoutNuls;
  ForEachLine(bytes, [&](int number, std::string_view line) {
    if (line.find('\0') != std::string_view::npos) {
      withoutNuls.assign(line);
      nuls += std::erase(withoutNuls, '\0');
      withNuls.push_back(number);
      line = withoutNuls;
    }
    if (!AppendUtf8(line, decoded.text)) {
      AppendCp1251(line, decoded.text);
      notUtf8.push_back(number);
    } else {
      utf8 = utf8 || std::any_of(line.begin(), line.end(), [](unsigned char byte) { return byte >= 0x80; });
    }
  });
  if (!notUtf8.empty())
    decoded.warnings.push_back(
        marked || utf8 ? NotUtf8(notUtf8)
                       : u"файл не в UTF-8: он прочитан в кодировке Windows-1251, в которой его сохраняют русские таблицы");
  if (!withNuls.empty()) decoded.warnings.push_back(NulsLeftOut(withNuls, nuls));
  return decoded;
}

}  // namespace

bool IsZipArchive(std::string_view bytes) {
  // The second signature is how an archive without entries begins.
  return bytes.starts_with("PK\x03\x04") || bytes.starts_with("PK\x05\x06");
}

DecodedText DecodeText(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return {FromUtf16(bytes.substr(2), false), {}, {}};
  if (bytes.starts_with("\xFE\xFF")) return {FromUtf16(bytes.substr(2), true), {}, {}};
  if (std::u16string refusal = BinaryRefusal(bytes); !refusal.empty()) return {{}, std::move(refusal), {}};
  const bool marked = bytes.starts_with(kUtf8Mark);
  return FromEightBit(marked ? bytes.substr(kUtf8Mark.size()) : bytes, marked);
}

}  // namespace rgr
