#include "OutputBytes.h"

#include <cerrno>
#include <stdio_ext.h>

namespace rgr {

int WriteOut(std::FILE* stream, std::string_view bytes) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() && std::fflush(stream) == 0) return 0;
  const int error = errno != 0 ? errno : EIO;
  // What is left of the failed bytes is dropped, never tried again at exit.
  __fpurge(stream);
  return error;
}

}  // namespace rgr
