// The common part of the Win32 peers.
//
// Every windowed peer owns its window and keeps itself in the window's user
// data; one window procedure routes each message to the peer that owns the
// handle. Windows of the system's classes (BUTTON) are subclassed so their
// keys reach us too. A parent window reflects the notifications of its
// children (WM_COMMAND, WM_CTLCOLOR*) back to the child's peer.
//
// Everything the user does reaches the core through Application->Dispatch,
// so an exception goes to the default error handler.
#pragma once

#include <memory>
#include <string>

#include "Win32Handles.h"
#include "Win32Module.h"

namespace platform::win32 {

inline constexpr const wchar_t* kFormClass = L"RudenessForm";
inline constexpr const wchar_t* kPanelClass = L"RudenessPanel";

class TWin32Peer : public TControlPeer {
public:
    explicit TWin32Peer(TControl& control);
    ~TWin32Peer() override;

    void Changed(TChange what) override;
    void SetFocus(TFocusReason reason) override;
    bool Focused() const override;
    void Announce(const TAnnouncement& announcement) override;

    HWND Handle() const { return FWindow.Get(); }
    TControl& Control() const { return FControl; }

    static TWin32Peer* FromHandle(HWND hwnd);
    static HWND HandleOf(const TControl* control);

    // A notification from this control, reflected by its parent.
    virtual void Notify(WORD) {}

    // The procedure of every window of ours, own classes and subclassed.
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

protected:
    // Creates the window as a child of the parent control's window (or
    // top-level when the control has no parent) and mirrors every property.
    void Create(const wchar_t* className, DWORD style, DWORD exStyle);
    // Mirrors every property but the bounds, which the window was created at.
    void SyncAll();
    virtual void Sync(TChange) {}
    virtual RECT CreationRect() const;
    virtual void ApplyBounds();

    virtual LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp);
    LRESULT DefaultProc(UINT msg, WPARAM wp, LPARAM lp);
    // For windows that hold children: reflection, colours, painting labels.
    bool ParentMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    HBRUSH BackBrush();

private:
    // The core's accessible name and description, as the system hands them
    // to screen readers; cleared again before the window goes.
    void SyncAccessible();
    void ForgetAccessible();

    TControl& FControl;
    TWindow FWindow;
    WNDPROC FOldProc = nullptr;
    TFontHandle FFont;
    TBrushHandle FBrush;
    COLORREF FBrushColor = 0;
    TLabel* FPressedLabel = nullptr;  // not owned: the caption the mouse went down on
    bool FAnnotated = false;
    std::wstring FName, FDescription;  // as the reader last heard them
};


}  // namespace platform::win32
