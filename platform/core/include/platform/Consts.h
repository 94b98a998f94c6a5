// The layer's own resource strings. They stand at fixed numbers at the top
// of the string table, clear of the program's, which count up from 1; the
// program's strings file gives their texts, with these numbers.
#pragma once

#include "platform/Resources.h"

namespace platform {

// The buttons of a message box that asks Yes or No.
inline constexpr TResStringRec SMsgDlgYes{65520};
inline constexpr TResStringRec SMsgDlgNo{65521};

}  // namespace platform
