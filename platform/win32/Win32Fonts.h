// Fonts of the form as GDI fonts.
#pragma once

#include "Win32Handles.h"

namespace platform::win32 {

// A GDI font for the form's description. Every text of the program is code
// page 1251, so DEFAULT_CHARSET asks for the Cyrillic character set; a face
// the system has without Cyrillic glyphs gives way to one that has them.
TFontHandle CreateFontFor(const TFont& font);

}  // namespace platform::win32
