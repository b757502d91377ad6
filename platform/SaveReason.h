// Why a file could not be saved, in Russian and true to the cause: a folder that is not
// there, a part of the path that is a file, a folder in the file's place, a symbolic
// link into a folder that is not there, no write permission, a read-only file system,
// a full disk. Qt keeps the system's reason only as English text, and some of its
// refusals make no system call at all: the cause is found by looking at the path as
// this process sees it, and the system's error tells the rest.
#pragma once

#include <QString>

namespace rgr {

// `error`: errno right after the call that failed.
QString WhyNotSaved(const QString& path, int error);

}  // namespace rgr
