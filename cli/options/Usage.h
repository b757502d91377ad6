// The usage texts: the synopsis that follows a usage error on standard error, and
// --help, which starts with it.
#pragma once

#include <string>

namespace rgr {

extern const char kSynopsis[];
std::string HelpText();

}  // namespace rgr
