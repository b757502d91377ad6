// Writing to standard output or standard error with every failure seen: a full disk,
// /dev/full, a closed descriptor, a pipe whose reader left while SIGPIPE is ignored.
// (With SIGPIPE at its default the write ends the program quietly, as it ends cat.)
#pragma once

#include <cstdio>
#include <string_view>

namespace rgr {

// Writes all of `bytes` to the stream's descriptor at once, in one write where the
// system takes it (so that a program ended meanwhile leaves whole lines behind) and
// waiting where the descriptor is non-blocking; what the stream held before goes
// first. Where only a part fits (a disk filling up), a file gets that part taken back,
// so that it ends with the last whole `bytes`. Returns 0, or the errno of the failed
// write.
int WriteOut(std::FILE* stream, std::string_view bytes);

}  // namespace rgr
