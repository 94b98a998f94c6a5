// The keyboard of a form, handled by the backend rather than by the
// system's dialog manager (which does not fold the case of Cyrillic
// accelerators and keeps its own idea of radio groups):
// - Tab and Shift+Tab move through the tab stops in tab order; a radio
//   group is one stop (the core's IsTabStop);
// - the arrows move within a radio group and check (MoveInGroup);
// - Enter presses the focused push button, else the default button; its
//   auto-repeats, while the key is held down, do nothing;
// - Alt with a letter clicks the button whose caption underlines it,
//   compared case-folded.
// Focus never stays on a control that is hidden or disabled: it moves on to
// the next tab stop.
#pragma once

#include "platform/Win32Api.h"

namespace platform::win32 {

// WM_KEYDOWN on the control; true when it was ours.
bool HandleKey(TControl& control, WPARAM key, LPARAM data);
// WM_SYSCHAR: true when an accelerator took it.
bool HandleAccelerator(TControl& control, wchar_t letter);

// The first tab stop of the form, or null.
TWinControl* FirstTabStop(TCustomForm& form);
// The focus is inside the control, which is being hidden or disabled.
void MoveFocusFrom(TControl& control);

}  // namespace platform::win32
