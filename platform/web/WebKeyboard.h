// The keys the page hands to the program rather than to the browser:
// - Enter presses the focused push button, else the default button; its
//   auto-repeats, while the key is held down, do nothing;
// - the arrows move within a radio group and check (MoveInGroup);
// - Alt with a letter clicks the button whose caption underlines it,
//   compared case-folded, on the active layout or the Russian one.
// Tab goes round the window's tab stops in the page itself (the radio
// buttons that are no tab stop carry tabindex -1).
#pragma once

#include "platform/Controls.h"

namespace platform::web {

struct TKeyEvent {
    int Key;        // Windows' virtual key for Enter, Tab, Escape, Space and the arrows; else the character
    int Flags;      // kShift, kControl, kAlt, kRepeat, kMeta
    char32_t RussianLetter;  // with Alt: the letter of the key on the Russian layout
};
inline constexpr int kShift = 1, kControl = 2, kAlt = 4, kRepeat = 8, kMeta = 16;

// A key pressed while target (a control, or the form) had the focus.
void HandleKey(TControl& target, const TKeyEvent& key);

}  // namespace platform::web
