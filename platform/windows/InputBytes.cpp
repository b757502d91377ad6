// Windows has no non-blocking descriptors to wait on; its text mode would turn CR LF
// into LF and stop at Ctrl+Z, so input is read in binary mode, byte for byte as on
// Linux. The process's code page is UTF-8 (its manifest), so a name is opened whole.
#include "platform/posix/InputBytes.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>

namespace rgr {

InputBytes ReadToEnd(int fd) {
  _setmode(fd, _O_BINARY);
  InputBytes in;
  char block[1 << 16];
  for (;;) {
    const int n = _read(fd, block, sizeof block);
    if (n > 0) {
      if (in.bytes.size() + std::size_t(n) > kInputLimit) {
        in.error = EFBIG;
        return in;
      }
      in.bytes.append(block, std::size_t(n));
    } else if (n == 0) {
      return in;
    } else if (errno != EINTR) {
      in.error = errno;
      return in;
    }
  }
}

InputBytes ReadInput(const std::string& name) {
  if (name == "-") return ReadToEnd(0);
  const int fd = _open(name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd < 0) return {{}, errno};
  InputBytes in = ReadToEnd(fd);
  _close(fd);
  return in;
}

}  // namespace rgr
