// The keyboard of a form, decided here for every backend.
//
// What the keys do:
// - Tab and Shift+Tab move the focus to the next or previous tab stop of the
//   form: siblings in TabOrder, a container's controls right after it, only
//   what is shown and enabled. A radio group is one stop: its checked
//   button, or its first while none is checked (TRadioButton::IsTabStop).
//   A desktop window goes round its stops; a window that is one part of a
//   page leaves Tab after its last stop and Shift+Tab before its first to
//   the page, which goes on around it (TCustomForm::TabCycles).
// - An arrow key on a radio button moves to the next (Right, Down) or
//   previous (Left, Up) button of its group, wrapping around, and checks it
//   (TRadioButton::MoveInGroup). With Alt or Ctrl held an arrow does
//   nothing in the group: those are the desktop's (a browser's history).
// - Enter clicks the focused push button, elsewhere the form's default
//   button (TCustomForm::PressDefault).
// - Space clicks the focused push button or checks the focused radio
//   button, on a backend that hands it over (the web's); the desktop's
//   controls take Space themselves, pressing on its release as they draw it.
// - Alt with a letter clicks the shown, enabled button whose caption
//   underlines that letter ("&Старт"), in either case, as typed or as the
//   key carries it on the Russian layout while another one is active.
// - A held key runs its command once: the auto-repeats of Enter, Space and
//   of an accelerator do nothing, or a held Enter would also run whatever
//   command its first press brought up. Tab and the arrows repeat.
// - With Ctrl or Alt held, Tab, Enter and Space belong to the desktop, and
//   with Ctrl the letters too (Ctrl+Alt is AltGr on Windows).
// - The focus never stays on a control that is hidden or disabled: it moves
//   on to the next tab stop, or to the form when there is none.
// - A click right after the form changed pages does nothing, from a key or
//   from the mouse (TCustomForm::PageJustChanged).
// Every other key, and every key the form leaves, belongs to the focused
// control or to what is around the window (a browser's own keys: Alt+D,
// Alt+Left, Ctrl+L, F5...).
//
// How a backend uses it: it turns each key press that reaches one of the
// form's controls (or the form itself, when nothing has the focus) into a
// TKeyPress and hands it to TCustomForm::KeyDown, with the control that
// received it. When KeyDown returns true the form took the key and the
// backend drops it; otherwise the key goes on to the control as the toolkit
// would deliver it. A backend that must answer before the key is handled
// (a browser, which acts on the key unless the page stops it at once) asks
// TCustomForm::TakesKey, which says what KeyDown would do. The focus the
// form chooses reaches the backend through TControlPeer::SetFocus, with its
// reason, so the toolkit can show its focus cues; a backend asks TCustomForm::NextTabStop when the toolkit itself
// wants to move the focus (a window activated with nothing focused, say).
#pragma once

#include "platform/Cp1251.h"

namespace platform {

enum class TKeyCode { Other, Tab, Enter, Space, Left, Up, Right, Down, Char };

struct TKeyPress {
    TKeyCode Key = TKeyCode::Other;
    // With TKeyCode::Char: the character typed, in code page 1251.
    char Char = 0;
    // With TKeyCode::Char: the letter the same key carries on the Russian
    // layout (code page 1251), where the backend knows the key; 0 if not.
    char RussianLetter = 0;
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    // Sent again by the keyboard while the key is held down.
    bool Repeat = false;
};

// Why the focus moves, for the toolkit's focus cues.
enum class TFocusReason { Other, Tab, BackTab, Arrow };

// A caption around its accelerator, the character after a single "&"; each
// "&&" is one ampersand shown. Letter is 0 for a caption without one.
struct TAcceleratedCaption {
    AnsiString Before;
    char Letter = 0;
    AnsiString After;
};
TAcceleratedCaption SplitCaption(const AnsiString& caption);

// Whether the key is the caption's accelerator: its underlined letter, in
// either case, typed or carried by the key on the Russian layout. The
// modifiers are the caller's to judge (a box takes its letters without Alt).
bool IsAccelerator(const AnsiString& caption, const TKeyPress& key);

}  // namespace platform
