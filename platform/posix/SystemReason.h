// Why a system call failed, in Russian, for messages the user reads: the system's own
// texts are English wherever its translations or the Russian locale are missing.
#pragma once

#include <string>

namespace rgr {

// `error` is an errno value; the text is UTF-8, lower case, without a full stop ("на
// диске нет места"). A value without a Russian text of ours is told by its name
// ("системная ошибка EXFULL").
std::string SystemReason(int error);

}  // namespace rgr
