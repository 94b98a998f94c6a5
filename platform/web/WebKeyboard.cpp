#include "WebKeyboard.h"

#include <emscripten/emscripten.h>

#include "WebPeer.h"
#include "platform/Forms.h"

namespace platform::web {

namespace {

TKeyCode KeyCode(int key) {
    switch (key) {
        case 9: return TKeyCode::Tab;
        case 13: return TKeyCode::Enter;
        case 32: return TKeyCode::Space;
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

TKeyPress Translate(const TKeyEvent& key) {
    TKeyPress press;
    press.Key = KeyCode(key.Key);
    press.Shift = key.Flags & kShift;
    press.Ctrl = key.Flags & (kControl | kMeta);
    press.Alt = key.Flags & kAlt;
    press.Repeat = key.Flags & kRepeat;
    if (press.Key == TKeyCode::Other && (key.Char || key.RussianLetter)) {
        press.Key = TKeyCode::Char;
        press.Char = Ansi(key.Char);
        press.RussianLetter = Ansi(key.RussianLetter);
    }
    // The close button is the page's: only the accelerators reach through.
    if (key.Flags & kFrame && press.Key != TKeyCode::Char) press.Key = TKeyCode::Other;
    return press;
}

bool TakesKey(TControl& target, const TKeyEvent& key) {
    const TCustomForm* form = GetParentForm(target);
    return form && form->TakesKey(target, Translate(key));
}

void HandleKey(TControl& target, const TKeyEvent& key) {
    if (TCustomForm* form = GetParentForm(target)) form->KeyDown(target, Translate(key));
}

}  // namespace platform::web

// Asked by the page for each key, before the browser acts on it: peer is
// the web peer of the control the key reached, or null for the main form.
extern "C" EMSCRIPTEN_KEEPALIVE int web_takes_key(void* peer, int key, int character, int letter, int flags) {
    using namespace platform;
    TControl* target = peer ? &static_cast<web::TWebPeer*>(peer)->Control() : Application->MainForm();
    return target && web::TakesKey(*target, web::TKeyEvent{key, char32_t(character), char32_t(letter), flags}) ? 1 : 0;
}
