// The layer's own resource strings. They stand at fixed numbers at the top
// of the string table, clear of the program's, which count up from 1; the
// program's strings file gives their texts, with these numbers.
#pragma once

#include "platform/Resources.h"

namespace platform {

// The buttons of a message box that asks Yes or No, and of one that only
// tells.
inline constexpr TResStringRec SMsgDlgYes{65520};
inline constexpr TResStringRec SMsgDlgNo{65521};
inline constexpr TResStringRec SMsgDlgOK{65522};
// Where the backend draws the window's frame itself (the web page): the
// name of its close button, what stays once the program has ended, and the
// button there that starts it again.
inline constexpr TResStringRec SCloseButton{65523};
inline constexpr TResStringRec SProgramEnded{65524};
inline constexpr TResStringRec SProgramRestart{65525};

}  // namespace platform
