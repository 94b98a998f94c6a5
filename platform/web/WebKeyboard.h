// The page's keys handed to the form's keyboard (platform/Keyboard.h): the
// page asks the form at once whether it takes a key (TakesKey), keeps from
// the browser only those and queues them; every other key is the
// browser's. The focus the form chooses comes back through SetFocus.
#pragma once

#include "platform/Controls.h"
#include "platform/Keyboard.h"

namespace platform::web {

struct TKeyEvent {
    int Key;                 // Windows' virtual key for Tab, Enter, Space and the arrows, else 0
    char32_t Char;           // the character the key typed, 0 for none
    char32_t RussianLetter;  // the letter of the same key on the Russian layout, 0 for none
    int Flags;               // kShift, kControl, kAlt, kRepeat, kMeta, kFrame
};
// kFrame: the key reached the window's close button, not one of its controls.
inline constexpr int kShift = 1, kControl = 2, kAlt = 4, kRepeat = 8, kMeta = 16, kFrame = 32;

// The key as the core knows it.
TKeyPress Translate(const TKeyEvent& key);
// Whether the form of target (a control, or the form) takes the key.
bool TakesKey(TControl& target, const TKeyEvent& key);
// A key pressed while target had the focus.
void HandleKey(TControl& target, const TKeyEvent& key);

}  // namespace platform::web
