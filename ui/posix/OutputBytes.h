// Writing to standard output or standard error with every failure seen: a full disk,
// /dev/full, a closed descriptor, a pipe whose reader left while SIGPIPE is ignored.
// (With SIGPIPE at its default the write ends the program quietly, as it ends cat.)
#pragma once

#include <cstdio>
#include <string_view>

namespace rgr {

// Writes all of `bytes` and flushes the stream, so that a failure shows now, at the
// line that failed; returns 0, or the errno of the failed write.
int WriteOut(std::FILE* stream, std::string_view bytes);

}  // namespace rgr
