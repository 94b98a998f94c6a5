// What the Win32 backend shows, for tools and tests that read the native
// side back: the window of a control, and what a label (drawn by its parent,
// it has no window) last painted.
#pragma once

#include <string>

#include "platform/Win32Api.h"

namespace platform::win32 {

// The control's window; null for controls without one (labels) or before
// the form has created its handles.
HWND NativeHandle(const TControl& control);

// The text a label paints (UTF-16, as drawn) and whether it is painted at
// all: itself and every parent visible.
std::wstring LabelText(const TLabel& label);
bool LabelShown(const TLabel& label);
// The font a label draws with (smaller than its own where the text would
// overflow), the DrawText format, and the box the text goes in, in the
// parent's pixels (the label's, less a focus mark's room).
HFONT LabelFont(const TLabel& label);
UINT LabelFormat(const TLabel& label);
RECT LabelTextBox(const TLabel& label);

}  // namespace platform::win32
