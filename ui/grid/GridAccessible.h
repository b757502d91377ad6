// What a screen reader finds inside a StringGrid: its scrolling part, the one table,
// and the scroll bars. The corner, the header row and the header column are views of
// their own for the eye only; the table already has their texts as its headers.
#pragma once

namespace rgr {

// Once for the application; later calls do nothing.
void InstallGridAccessible();

}  // namespace rgr
