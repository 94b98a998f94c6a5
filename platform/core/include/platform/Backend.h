// What a backend supplies to the core: the application's native side, a
// native peer per control, and the module's resources. Exactly one backend
// library is linked into a program; it defines the functions declared here.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/Resources.h"

namespace platform {

class TApplication;
class TControl;

// Which property of a control changed, so its peer can mirror it.
enum class TChange {
    Bounds,
    Visible,
    Enabled,
    Caption,
    Font,
    Color,
    Alignment,
    Checked,
    TabStop,
    PageIndex,
    Default,
    Icon,
    // The accessible name or description (TControl::AccessibleName).
    Accessible,
};

// The native side of one control. The core control owns it and keeps the
// truth; the peer mirrors what the core tells it and reports the user's
// actions back through the control's public methods.
class TControlPeer {
public:
    virtual ~TControlPeer() = default;
    virtual void Changed(TChange what) = 0;
    // Gives the keyboard focus to the control.
    virtual void SetFocus() {}
};

class TApplicationPeer {
public:
    virtual ~TApplicationPeer() = default;

    // Runs the message loop until Quit; calls TApplication::Idle each time
    // the queue has emptied, then sleeps until the next message.
    virtual void Run() = 0;
    virtual void Quit() = 0;
    virtual void SetTitle(std::string_view title) = 0;
    // A modal box; returns the Windows identifier of the button pressed.
    virtual int MessageBox(std::string_view text, std::string_view caption, int flags) = 0;
    // Dots per inch the layout is scaled to (the form was laid out for 96).
    virtual int ScreenPixelsPerInch() = 0;
    // The longest time between the clicks of a double click, in the
    // desktop's setting, in milliseconds.
    virtual int DoubleClickTime() = 0;
    // Creates the native side of a control whose parent already has one;
    // the core picks the kind (CreatePeer in Controls.cpp).
    virtual std::unique_ptr<TControlPeer> CreateFormPeer(TControl& form) = 0;
    virtual std::unique_ptr<TControlPeer> CreateContainerPeer(TControl& notebookOrPage) = 0;
    virtual std::unique_ptr<TControlPeer> CreateLabelPeer(TControl& label) = 0;
    virtual std::unique_ptr<TControlPeer> CreateButtonPeer(TControl& button) = 0;
    virtual std::unique_ptr<TControlPeer> CreateRadioButtonPeer(TControl& radio) = 0;
};

namespace backend {

// Starts the native toolkit. Throws Exception when it cannot, e.g. without
// a display.
std::unique_ptr<TApplicationPeer> CreateApplicationPeer(TApplication& application);

bool FindResource(TResType type, const TResName& name, TResourceBytes& bytes);
std::optional<AnsiString> LoadString(unsigned id);

}  // namespace backend

}  // namespace platform
