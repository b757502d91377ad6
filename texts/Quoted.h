// A user's text quoted as every message of the program quotes it, in guillemets.
#pragma once

#include <string>
#include <string_view>

namespace rgr {

inline std::u16string Quoted(std::u16string_view text) { return u"«" + std::u16string(text) + u"»"; }
// The same in UTF-8, for the messages that are bytes from the start.
inline std::string Quoted(std::string_view text) { return "«" + std::string(text) + "»"; }

}  // namespace rgr
