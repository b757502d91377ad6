// The program's command line (options/Options.h reads it): nothing or "--" (the
// window), --help, --version, and --batch [FILE] with its options. Everything but the
// window runs without a display. The batch's input is read whole before Qt starts.
// Messages are in Russian; a usage error is exit code 2, with the usage after it.
#pragma once

namespace rgr {

// Returns the exit code, or -1 when the window is to start.
int RunCommandLine(int argc, char* argv[]);

}  // namespace rgr
