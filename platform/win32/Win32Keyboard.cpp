/*
 * Turns Windows key messages into the core's TKeyPress and hands them to KeyDown of the control's
 * form, whose result goes back to the caller. HandleKey takes virtual keys, HandleAccelerator the
 * characters typed with Alt.
 */
#include "Win32Keyboard.h"

#include "platform/Cp1251.h"

namespace platform::win32 {

namespace {

TKeyCode KeyCode(WPARAM key) {
    switch (key) {
        case VK_TAB: return TKeyCode::Tab;
        case VK_RETURN: return TKeyCode::Enter;
        case VK_LEFT: return TKeyCode::Left;
        case VK_UP: return TKeyCode::Up;
        case VK_RIGHT: return TKeyCode::Right;
        case VK_DOWN: return TKeyCode::Down;
        default: return TKeyCode::Other;
    }
}

// Bit 30 of a key message: the key was down already.
bool Repeated(LPARAM data) { return data & (LPARAM(1) << 30); }

bool Send(TControl& control, const TKeyPress& press) {
    // A control outside any form leaves the key unhandled.
    TCustomForm* form = GetParentForm(control);
    return form && form->KeyDown(control, press);
}

}  // namespace

bool HandleKey(TControl& control, WPARAM key, LPARAM data) {
    TKeyPress press;
    press.Key = KeyCode(key);
    // Keys without a code of their own return false before the form is asked.
    if (press.Key == TKeyCode::Other) return false;
    // The high bit means down, which makes the SHORT negative.
    press.Shift = GetKeyState(VK_SHIFT) < 0;
    press.Ctrl = GetKeyState(VK_CONTROL) < 0;
    press.Alt = GetKeyState(VK_MENU) < 0;
    press.Repeat = Repeated(data);
    return Send(control, press);
}

bool HandleAccelerator(TControl& control, wchar_t letter, LPARAM data) {
    // Empty for a character that code page 1251 lacks.
    const auto byte = cp1251::FromUnicode(char32_t(letter));
    if (!letter || !byte) return false;
    TKeyPress press;
    press.Key = TKeyCode::Char;
    press.Char = static_cast<char>(*byte);
    press.Alt = true;  // what WM_SYSCHAR means
    press.Repeat = Repeated(data);
    return Send(control, press);
}

}  // namespace platform::win32
