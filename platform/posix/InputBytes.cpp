/*
 * Reads a descriptor, or a file opened by name, into memory until its end, an error or the size
 * limit, keeping what came before a failure.
 */
#include "InputBytes.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace rgr {

InputBytes ReadToEnd(int fd) {
  InputBytes in;
  char block[1 << 16];
  for (;;) {
    const ssize_t n = read(fd, block, sizeof block);
    if (n > 0) {
      if (!Append(in, block, std::size_t(n))) return in;
    } else if (n == 0) {
      return in;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd ready{fd, POLLIN, 0};
      // A wait broken by a signal is no failure: the read is simply tried again.
      if (poll(&ready, 1, -1) < 0 && errno != EINTR) {
        in.error = errno;
        return in;
      }
    } else if (errno != EINTR) {
      in.error = errno;
      return in;
    }
  }
}

InputBytes ReadInput(const std::string& name) {
  if (name == "-") return ReadToEnd(STDIN_FILENO);
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {{}, errno};
  InputBytes in = ReadToEnd(fd);
  close(fd);
  return in;
}

}  // namespace rgr
