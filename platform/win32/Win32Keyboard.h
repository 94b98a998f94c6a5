// The form's keyboard on Win32: key messages turned into the core's key
// presses (platform/Keyboard.h), rather than left to the system's dialog
// manager, which does not fold the case of Cyrillic accelerators and keeps
// its own idea of radio groups.
#pragma once

#include "platform/Win32Api.h"

namespace platform::win32 {

// WM_KEYDOWN on the control; true when the form took it.
bool HandleKey(TControl& control, WPARAM key, LPARAM data);
// WM_SYSCHAR: true when an accelerator took it.
bool HandleAccelerator(TControl& control, wchar_t letter, LPARAM data);

}  // namespace platform::win32
