// The keyboard of a form, decided here for every backend.
//
// What the keys do:
// - Tab and Shift+Tab move the focus to the next or previous tab stop of the
//   form, wrapping around: siblings in TabOrder, a container's controls
//   right after it, only what is shown and enabled. A radio group is one
//   stop: its checked button, or its first while none is checked
//   (TRadioButton::IsTabStop).
// - An arrow key on a radio button moves to the next (Right, Down) or
//   previous (Left, Up) button of its group, wrapping around, and checks it
//   (TRadioButton::MoveInGroup).
// - Enter clicks the focused push button, elsewhere the form's default
//   button (TCustomForm::PressDefault).
// - Alt with a letter clicks the shown, enabled button whose caption
//   underlines that letter ("&Старт"), in either case.
// - A held key runs its command once: the auto-repeats of Enter and of an
//   accelerator do nothing, or a held Enter would also run whatever command
//   its first press brought up. Tab and the arrows repeat.
// - With Ctrl or Alt held, Tab and Enter belong to the desktop.
// - The focus never stays on a control that is hidden or disabled: it moves
//   on to the next tab stop, or to the form when there is none.
// - A click right after the form changed pages does nothing, from a key or
//   from the mouse (TCustomForm::PageJustChanged).
// Space belongs to the focused control, as do the keys the form leaves.
//
// How a backend uses it: it turns each key press that reaches one of the
// form's controls (or the form itself, when nothing has the focus) into a
// TKeyPress and hands it to TCustomForm::KeyDown, with the control that
// received it. When KeyDown returns true the form took the key and the
// backend drops it; otherwise the key goes on to the control as the toolkit
// would deliver it. The focus the form chooses reaches the backend through
// TControlPeer::SetFocus, with its reason, so the toolkit can show its focus
// cues; a backend asks TCustomForm::NextTabStop when the toolkit itself
// wants to move the focus (a window activated with nothing focused, say).
#pragma once

namespace platform {

enum class TKeyCode { Other, Tab, Enter, Left, Up, Right, Down, Char };

struct TKeyPress {
    TKeyCode Key = TKeyCode::Other;
    // With TKeyCode::Char: the character typed, in code page 1251.
    char Char = 0;
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    // Sent again by the keyboard while the key is held down.
    bool Repeat = false;
};

// Why the focus moves, for the toolkit's focus cues.
enum class TFocusReason { Other, Tab, BackTab, Arrow };

}  // namespace platform
