#pragma once

#include <QtGlobal>
#include <unistd.h>

// Root writes into any folder; for the length of a test, the process acts as nobody so
// that a folder without write permission refuses it as it would refuse a user.
class AsUnprivilegedUser {
 public:
  AsUnprivilegedUser() : root_(geteuid() == 0) {
    if (root_ && (setegid(65534) != 0 || seteuid(65534) != 0)) qFatal("cannot drop privileges");
  }
  ~AsUnprivilegedUser() {
    if (root_ && (seteuid(0) != 0 || setegid(0) != 0)) qFatal("cannot regain privileges");
  }

 private:
  bool root_;
};
