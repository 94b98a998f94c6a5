/*
 * Translates a key event from the page into the core's key press and offers it to the form that
 * holds the target. A character the form does not take may be offered a second time, as the
 * Russian letter of the same key.
 */
#include "WebKeyboard.h"

#include "platform/Forms.h"
#include "platform/Keyboard.h"

namespace platform::web {

namespace {

TKeyCode KeyCode(int key) {
    switch (key) {
        case 9: return TKeyCode::Tab;
        case 13: return TKeyCode::Enter;
        case 37: return TKeyCode::Left;
        case 38: return TKeyCode::Up;
        case 39: return TKeyCode::Right;
        case 40: return TKeyCode::Down;
        default: return TKeyCode::Other;
    }
}

// A character in code page 1251, 0 where it has none.
char Ansi(char32_t c) {
    const auto byte = c ? cp1251::FromUnicode(c) : std::nullopt;
    return byte ? static_cast<char>(*byte) : 0;
}

}  // namespace

void HandleKey(TControl& target, const TKeyEvent& key) {
    TCustomForm* form = GetParentForm(target);
    if (!form) return;
    TKeyPress press;
    press.Key = KeyCode(key.Key);
    press.Shift = key.Flags & kShift;
    // Meta counts as Ctrl.
    press.Ctrl = key.Flags & (kControl | kMeta);
    press.Alt = key.Flags & kAlt;
    press.Repeat = key.Flags & kRepeat;
    // An unlisted key becomes a character only with Alt held; otherwise it stays Other and carries
    // no character.
    if (press.Key == TKeyCode::Other && press.Alt) {
        press.Key = TKeyCode::Char;
        press.Char = Ansi(char32_t(key.Key));
    }
    Application->Dispatch([&] {
        // The second try is skipped once the form has taken the key, so a match on the first
        // character wins over the Russian letter.
        if (form->KeyDown(target, press) || press.Key != TKeyCode::Char || !key.RussianLetter) return;
        // The letter's place on the Russian layout, for a Latin one.
        press.Char = Ansi(key.RussianLetter);
        form->KeyDown(target, press);
    });
}

}  // namespace platform::web
