// The Qt-free layers' UTF-16 texts as Qt's strings, where a view takes them.
#pragma once

#include <QString>
#include <string_view>

namespace rgr {

inline QString Text(std::u16string_view s) { return QString::fromUtf16(s.data(), qsizetype(s.size())); }

}  // namespace rgr
