// What a backend supplies to the core: the application's native side, a
// native peer per control, and the module's resources.
//
// The boundary is one rule: the core calls the functions of namespace
// backend below, and the folders the build chose define each of them once.
// On Windows platform/win32 defines them all, the resources being the
// module's own; on Linux platform/qt defines the application and the peers,
// and platform/embedded the resources, compiled into the executable. The
// core and those folders are compiled into one library, so nothing else
// picks a backend at run time.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/Keyboard.h"
#include "platform/Resources.h"
#include "platform/Speech.h"

namespace platform {

class TApplication;
class TButton;
class TCustomForm;
class TLabel;
class TNotebook;
class TPage;
class TRadioButton;

// Which property of a control changed, so its peer can mirror it.
enum class TChange {
    Bounds,
    Visible,
    Enabled,
    Caption,
    Font,
    // The colour, and a label's Transparent.
    Background,
    // A label's Alignment, Layout and WordWrap.
    TextPlacement,
    Checked,
    TabStop,
    Default,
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
    virtual void SetFocus(TFocusReason) {}
    // Whether the control holds its window's keyboard focus.
    virtual bool Focused() const { return false; }
    // What the listener is to hear, carried by this control, the one with
    // the focus (platform/Speech.h): rendered with the toolkit's means.
    virtual void Announce(const TAnnouncement&) {}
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
};

namespace backend {

// Starts the native toolkit. Throws Exception when it cannot, e.g. without
// a display.
std::unique_ptr<TApplicationPeer> CreateApplicationPeer(TApplication& application);

// The native side of a control whose parent already has one; each control
// class asks for its own kind (TControl::CreatePeer).
std::unique_ptr<TControlPeer> CreatePeer(TCustomForm& form);
std::unique_ptr<TControlPeer> CreatePeer(TNotebook& notebook);
std::unique_ptr<TControlPeer> CreatePeer(TPage& page);
std::unique_ptr<TControlPeer> CreatePeer(TLabel& label);
std::unique_ptr<TControlPeer> CreatePeer(TButton& button);
std::unique_ptr<TControlPeer> CreatePeer(TRadioButton& radio);

bool FindResource(TResType type, const TResName& name, TResourceBytes& bytes);
std::optional<AnsiString> LoadString(unsigned id);

}  // namespace backend

}  // namespace platform
