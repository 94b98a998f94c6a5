// The common part of every web peer: an element that mirrors a core
// control's geometry, visibility, availability, font, colour and what a
// screen reader hears of it.
//
// Geometry and fonts go to CSS variables (--left, --top, --width,
// --height, --font-size, ...): the page's style sheet places the element
// from them on a wide screen and lets it flow on a narrow one.
#pragma once

#include <string>

#include "platform/Controls.h"

namespace platform::web {

class TWebPeer : public TControlPeer {
public:
    // An element of this tag and class inside the parent control's element:
    // the page's own where its start page holds the control (KeyOf).
    TWebPeer(TControl& control, const char* tag, const char* cls);
    ~TWebPeer() override;
    TWebPeer(const TWebPeer&) = delete;
    TWebPeer& operator=(const TWebPeer&) = delete;

    void Changed(TChange what) override;
    void SetFocus(TFocusReason reason) override;
    bool Focused() const override;
    void Announce(const TAnnouncement& announcement) override;

    int Element() const { return FElement; }
    TControl& Control() const { return FControl; }
    // The user clicked the element (or pressed Space on it).
    virtual void Clicked() {}
    // The message loop is idle (TWebFormPeer::Idle).
    virtual void Idle() {}
    // The page's layout switched between the form's coordinates and the
    // narrow screen's flow, with the window's width.
    virtual void LayoutChanged() {}

    // The element of a control that has a web peer, or 0.
    static int ElementOf(const TControl* control);
    static TWebPeer* Of(const TControl* control);
    // What the page's start page calls the control's element (data-take):
    // its name, or for an unnamed one its parent's key and its place there.
    static std::string KeyOf(const TControl& control);

    // Puts the element inside another control's (a label's that names
    // it), its place counted from that control's.
    void Nest(int parent, const TControl& origin);

protected:
    // Goes inside the label that names the control, if it has a peer yet.
    void JoinLabel();
    // Mirrors every property once, after the derived peer is set up.
    void SyncAll();
    virtual void Sync(TChange) {}
    void SetStyle(const char* name, const std::string& value);
    void SetAttribute(const char* name, const std::string& value);

private:
    void SyncBounds();
    void SyncAccessible();
    TControl& FControl;
    int FElement;
    const TControl* FOrigin;  // whose top-left the coordinates start from
};

}  // namespace platform::web
