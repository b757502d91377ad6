// Windows has no non-blocking descriptors to wait on; its text mode would turn CR LF
// into LF and stop at Ctrl+Z, so input is read in binary mode, byte for byte as on
// Linux. A name (UTF-8, as the command line gives it) is opened by its UTF-16 form.
#include "platform/posix/InputBytes.h"

#include <windows.h>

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
      if (!Append(in, block, std::size_t(n))) return in;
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
  std::wstring wide(std::size_t(MultiByteToWideChar(CP_UTF8, 0, name.data(), int(name.size()), nullptr, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, name.data(), int(name.size()), wide.data(), int(wide.size()));
  const int fd = _wopen(wide.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd < 0) return {{}, errno};
  InputBytes in = ReadToEnd(fd);
  _close(fd);
  return in;
}

}  // namespace rgr
