#pragma once

#include <QtGlobal>
#include <unistd.h>

// Root writes into any folder; for the length of a test, the process acts as nobody so
// that a folder or a file without write permission refuses it as it would refuse a
// user. Its real IDs too, as Qt asks access(), which looks at those; root stays only as
// the saved IDs, to come back to.
class AsUnprivilegedUser {
 public:
  AsUnprivilegedUser() : root_(geteuid() == 0) {
    if (root_ && (setresgid(65534, 65534, 0) != 0 || setresuid(65534, 65534, 0) != 0))
      qFatal("cannot drop privileges");
  }
  ~AsUnprivilegedUser() {
    if (root_ && (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0)) qFatal("cannot regain privileges");
  }
  AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
  AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

 private:
  bool root_;
};
