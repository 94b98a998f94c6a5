// Drives the real window the way a user does: clicks, keys, close requests
// from the window manager, answers to message boxes. One implementation per
// backend (support/<backend>/); the behaviour tests use only this API, so
// the same tests run on every backend.
//
// Input reaches only what is on screen, as on a desktop: a click on a
// control that is not showing, a key while no window of the program is
// showing, or a close request to a hidden window does nothing. While a modal
// box is open, the window system keeps input from the windows it blocks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Forms.h"

namespace testing_support {

enum class TKey { Enter, Space, Tab, BackTab, Up, Down, Left, Right, Escape };
// A modifier held down with a key.
enum class THeld { Ctrl, Alt };

// A message box as the user saw it. Texts in code page 1251.
struct TBoxSeen {
    std::string Text;
    std::string Caption;
    bool YesNo = false;     // Yes and No buttons (else OK alone)
    bool Question = false;  // the question icon
    bool Error = false;     // the error icon
    std::vector<std::string> Buttons;  // their captions, left to right, as shown
};

class TDriver {
public:
    virtual ~TDriver() = default;

    // Lets the message loop run until it has nothing left to do, idle
    // processing included.
    virtual void ProcessEvents() = 0;
    // Lets ms milliseconds pass with the message loop running.
    virtual void Wait(int ms) = 0;

    // A left click in the middle of the control.
    virtual void Click(platform::TControl& control) = 0;
    // A left click in the middle of the label's text as it is drawn, through
    // the window system's own choice of what lies under the pointer.
    virtual void ClickText(platform::TLabel& label) = 0;
    // Two left clicks there, as fast as the mouse sends a double click.
    virtual void DoubleClick(platform::TControl& control) = 0;
    // A key pressed on the window that has the focus.
    virtual void Press(TKey key) = 0;
    // A key held down: its press, then `repeats` auto-repeated presses
    // msBetween apart, then its release.
    virtual void HoldKey(TKey key, int repeats, int msBetween) = 0;
    // The desktop's double-click time. The driver starts with 1 ms, so that
    // a test's clicks and keys, far quicker than a person's, never land in
    // the time a double click takes.
    virtual void SetDoubleClickTime(int ms) = 0;
    // A key pressed with Ctrl or Alt held, as the window system sends it.
    virtual void PressHolding(THeld held, TKey key) = 0;
    // Alt with a letter (code page 1251), as typed on the keyboard.
    virtual void PressAlt(char letter) = 0;
    // The window manager asks the form to close (title bar button, Alt+F4).
    virtual void RequestClose(platform::TCustomForm& form) = 0;
    // The desktop session asks whether the program may end; returns whether
    // it agreed.
    virtual bool RequestEndSession() = 0;
    // Whether there is such a session. A browser has none: a tab that
    // closes asks the page through beforeunload, and only the browser's own
    // question answers it.
    virtual bool HasSessionEnd() { return true; }

    // Every message box from now on is answered with id (IDYES, IDNO, IDOK)
    // as soon as it shows, and recorded.
    virtual void AnswerMessageBoxes(int id) = 0;
    virtual std::vector<TBoxSeen> TakeBoxesSeen() = 0;
    // When the next box shows, runs action while it is still open (a close
    // request arriving then, say), and only then answers it.
    virtual void WhileNextBoxIsOpen(std::function<void()> action) = 0;

    // What the native control shows, read back from the toolkit.
    virtual std::string NativeText(platform::TControl& control) = 0;
    virtual bool NativeEnabled(platform::TControl& control) = 0;
    virtual bool NativeVisible(platform::TControl& control) = 0;
    virtual bool NativeChecked(platform::TRadioButton& radio) = 0;
    virtual bool NativeFocused(platform::TControl& control) = 0;
    // The client area's size in native pixels, and whether the user can
    // resize the window.
    virtual int NativeClientWidth(platform::TCustomForm& form) = 0;
    virtual int NativeClientHeight(platform::TCustomForm& form) = 0;
    virtual bool NativeResizable(platform::TCustomForm& form) = 0;
};

// The driver of the linked backend. Initializes the application first.
std::unique_ptr<TDriver> CreateDriver();

}  // namespace testing_support
