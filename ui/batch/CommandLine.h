// The program's command line: nothing (the window), --help, --version, and --batch
// [FILE] with --format jsonl|csv. Everything but the window runs without a display.
// Texts and errors are in Russian; an unknown option or a missing value is exit code 2.
#pragma once

namespace rgr {

// Returns the exit code, or -1 when there are no arguments and the window is to start.
int RunCommandLine(int argc, char* argv[]);

}  // namespace rgr
