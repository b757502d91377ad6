// The program's command line (options/Options.h reads it): nothing or "--" (the
// window), --teacher [FILE] (the teacher's window), --help, --version, and --batch
// [FILE] with its options. Everything but the
// window runs without a display. The batch's input is read whole before Qt starts.
// Messages are in Russian; a usage error is exit code 2, with the usage after it.
#pragma once

#include <string>

namespace rgr {

// Which window the program opens when the command line asks for one.
struct WindowStart {
  bool teacher = false;
  std::string classFile;  // for the teacher's window: the file to open first; empty: none
};

// Returns the exit code, or -1 when a window is to start, as `start` says.
int RunCommandLine(int argc, char* argv[], WindowStart& start);

}  // namespace rgr
