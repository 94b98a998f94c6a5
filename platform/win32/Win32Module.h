// The program's own module: its windows' classes and its resources.
#pragma once

#include "platform/Win32Api.h"

namespace platform::win32 {

inline HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

}  // namespace platform::win32
