// A form as a window on the page: a region named by its title bar, which
// holds the title and a close button, over the client area its controls
// stand in, and a polite live region that says what the core announces
// and the focus does not read.
#pragma once

#include "WebPeer.h"
#include "platform/Forms.h"

namespace platform::web {

class TWebFormPeer final : public TWebPeer {
public:
    explicit TWebFormPeer(TCustomForm& form);
    ~TWebFormPeer() override;

    void Changed(TChange what) override;
    // The message loop has nothing left to do: texts are fitted.
    void IdleWindow();
    // The window's polite live region says the text.
    void Say(const AnsiString& text);

    // The page switched between the form's coordinates and the narrow
    // screen's flow: every control learns it (TWebPeer::LayoutChanged).
    void Relayout();

    // The window peer of the form the control stands on, or null.
    static TWebFormPeer* Of(const TControl& control);

private:
    // An element of the window's frame, "window", "title"...
    int Part(const char* part, const char* tag, const char* cls, int parent);

    TCustomForm& FForm;
    int FWindow;
    int FTitle;
    int FClose;
    int FLive;
    bool FShown = false;

};

}  // namespace platform::web
