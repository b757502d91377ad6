#include "OutputBytes.h"

#include <cerrno>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rgr {

namespace {

// Takes back the `written` bytes of a failed write into a regular file that end at
// `end`, unless something else wrote after them: what stays is whole lines. Returns
// whether it did; where it did not, there is nothing more to do about it.
bool TakeBack(int fd, off_t end, std::size_t written) {
  struct stat file {};
  return written > 0 && fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && file.st_size == end &&
         ftruncate(fd, end - off_t(written)) == 0;
}

}  // namespace

int WriteOut(std::FILE* stream, std::string_view bytes) {
  errno = 0;
  if (std::fflush(stream) != 0) return errno != 0 ? errno : EIO;
  const int fd = fileno(stream);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += std::size_t(n);
      continue;
    }
    const int error = n == 0 ? EIO : errno;
    if (error == EINTR) continue;
    if (error == EAGAIN || error == EWOULDBLOCK) {
      pollfd ready{fd, POLLOUT, 0};
      if (poll(&ready, 1, -1) >= 0 || errno == EINTR) continue;
    }
    TakeBack(fd, lseek(fd, 0, SEEK_CUR), done);
    return error;
  }
  return 0;
}

}  // namespace rgr
