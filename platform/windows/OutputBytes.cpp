// Output in binary mode, so that a file or pipe gets the bytes Linux writes (LF, not
// CR LF); a console gets the UTF-8 text as UTF-16, which it shows whatever its code
// page.
#include "platform/posix/OutputBytes.h"

#include <windows.h>

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <sys/stat.h>

namespace rgr {

namespace {

// Takes back the `written` bytes of a failed write into a regular file that end at
// `end`, unless something else wrote after them: what stays is whole lines.
void TakeBack(int fd, long long end, std::size_t written) {
  struct _stat64 file {};
  if (written > 0 && _fstat64(fd, &file) == 0 && (file.st_mode & _S_IFREG) && file.st_size == end)
    _chsize_s(fd, end - (long long)written);
}

bool WriteConsole(HANDLE console, std::string_view bytes) {
  std::wstring text(std::size_t(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), int(bytes.size()), nullptr, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes.data(), int(bytes.size()), text.data(), int(text.size()));
  for (std::size_t done = 0; done < text.size();) {
    DWORD n = 0;
    if (!WriteConsoleW(console, text.data() + done, DWORD(text.size() - done), &n, nullptr) || n == 0) return false;
    done += n;
  }
  return true;
}

}  // namespace

int WriteOut(std::FILE* stream, std::string_view bytes) {
  errno = 0;
  if (std::fflush(stream) != 0) return errno != 0 ? errno : EIO;
  const int fd = _fileno(stream);
  if (fd < 0) return EBADF;
  const HANDLE handle = HANDLE(_get_osfhandle(fd));
  if (DWORD mode = 0; handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode))
    return WriteConsole(handle, bytes) ? 0 : EIO;
  _setmode(fd, _O_BINARY);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const int n = _write(fd, bytes.data() + done, unsigned(bytes.size() - done));
    if (n > 0) {
      done += std::size_t(n);
      continue;
    }
    const int error = n == 0 ? EIO : errno;
    if (error == EINTR) continue;
    TakeBack(fd, _telli64(fd), done);
    return error;
  }
  return 0;
}

}  // namespace rgr
