// Feeds arbitrary UTF-16 lines to the batch line reader: besides crashes, undefined
// behaviour, hangs and leaks, it checks that a variant has ten fields, no field holds a
// separator, and a bad line has a message and no fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "batchlines/BatchLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int number = 1 + data[0] % 3;
  std::u16string line((size - 1) / 2, u'\0');
  std::memcpy(line.data(), data + 1, line.size() * 2);
  const rgr::BatchLine read = rgr::ReadBatchLine(line, number);
  switch (read.kind) {
    case rgr::BatchLine::Variant:
      if (read.fields.size() != 10) std::abort();
      for (const std::u16string& f : read.fields)
        if (f.find_first_of(u";\t") != std::u16string::npos) std::abort();
      break;
    case rgr::BatchLine::Bad:
      if (read.problem.empty() || !read.fields.empty()) std::abort();
      break;
    case rgr::BatchLine::Skip:
      if (!read.fields.empty()) std::abort();
      break;
  }
  return 0;
}
