// Text crossing into Windows: code page 1251 inside, UTF-16 for the W
// functions, converted by the core's own table, so the program reads right
// whatever the system's ANSI code page is.
#pragma once

#include <string>
#include <string_view>

#include "platform/Win32Api.h"

namespace platform::win32 {

std::wstring ToWide(std::string_view ansi);
// Characters outside code page 1251 become '?'.
AnsiString FromWide(std::wstring_view wide);

// A system colour of the form (0x80000000 | index) or an RGB value.
COLORREF ToColorRef(TColor color);

}  // namespace platform::win32
