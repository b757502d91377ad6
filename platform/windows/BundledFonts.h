// The faces the program draws in (its window's, the formula pictures', the report's)
// ship beside rgr.exe in fonts/, which Windows lacks; they are added to the
// application's fonts once its application object exists.
#pragma once

namespace rgr {

void AddBundledFonts();

}  // namespace rgr
