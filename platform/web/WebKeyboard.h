// The page's keys handed to the form's keyboard (platform/Keyboard.h): the
// page keeps from the browser the keys the form may take (Tab, Enter, the
// arrows on a radio button, Alt with a character) and queues them; the
// form decides, and the focus it chooses comes back through SetFocus.
#pragma once

#include "platform/Controls.h"

namespace platform::web {

struct TKeyEvent {
    int Key;        // Windows' virtual key for Enter, Tab and the arrows; else the character
    int Flags;      // kShift, kControl, kAlt, kRepeat, kMeta
    char32_t RussianLetter;  // with Alt: the letter of the key on the Russian layout
};
inline constexpr int kShift = 1, kControl = 2, kAlt = 4, kRepeat = 8, kMeta = 16;

// A key pressed while target (a control, or the form) had the focus.
void HandleKey(TControl& target, const TKeyEvent& key);

}  // namespace platform::web
