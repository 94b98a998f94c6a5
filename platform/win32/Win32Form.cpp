// A form as a top-level window.
// - A dialog frame: caption, system menu and close button; no minimise or
//   maximise; fixed size. The core's size is the client area.
// - Centred on the work area when first shown, its top-left corner kept
//   on it.
// - Close requests (title bar, Alt+F4, system menu) go to the core's Close,
//   which runs the close query and hides the window when it may close; the
//   end of the desktop session asks the same query.
// - The focus comes back to the control that had it when the window is
//   activated again; at first to the first tab stop.
// - Moved to a screen of another density (the process is aware of each
//   monitor's), laid out again for it in the rectangle the system suggests.
// - Once the first paint is done, the window's icons and the screen
//   reader's names (see TAccessibility) are handed to the system: the
//   window shows without waiting for either.
#include <algorithm>
#include <tuple>

#include "Win32Accessible.h"
#include "Win32Peer.h"

namespace platform::win32 {

namespace {

// The dialog frame.
constexpr DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kFrameExStyle = WS_EX_CONTROLPARENT | WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;

// Posted by the first paint: queued behind it and what it caused.
constexpr UINT kPainted = WM_APP + 1;

class TFormPeer final : public TWin32Peer {
public:
    explicit TFormPeer(TCustomForm& form) : TWin32Peer(form), FForm(form) {
        Create(kFormClass, kFrameStyle | WS_CLIPCHILDREN, kFrameExStyle);
        SyncAll();
    }

protected:
    RECT CreationRect() const override { return Frame(); }

    void ApplyBounds() override {
        if (FScaling) return;
        const RECT frame = Frame();
        // Once shown, the window stays where it is and only changes size.
        const UINT keep = IsWindowVisible(Handle()) ? SWP_NOMOVE : 0;
        SetWindowPos(Handle(), nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | keep);
    }

    // The window around the core's client area, centred on the work area.
    RECT Frame() const {
        RECT r{0, 0, FForm.ClientWidth(), FForm.ClientHeight()};
        AdjustWindowRectEx(&r, kFrameStyle, FALSE, kFrameExStyle);
        const int width = r.right - r.left, height = r.bottom - r.top;
        RECT work{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        // Larger than the work area: the top-left corner, and with it the
        // title bar, stay on it.
        const int left =
            std::max(work.left, std::min(work.left + (work.right - work.left - width) / 2, work.right - width));
        const int top =
            std::max(work.top, std::min(work.top + (work.bottom - work.top - height) / 2, work.bottom - height));
        return {left, top, left + width, top + height};
    }

    void Changed(TChange what) override {
        if (what != TChange::Visible) {
            TWin32Peer::Changed(what);
            return;
        }
        HWND hwnd = Handle();
        if (!hwnd) return;
        if (FForm.Visible()) {
            ShowWindow(hwnd, SW_SHOW);
            // Keyboard cues as a dialog starts them: shown when the keyboard
            // opened it or the system always shows them.
            SendMessageW(hwnd, WM_CHANGEUISTATE, MAKEWPARAM(UIS_INITIALIZE, 0), 0);
            SetForegroundWindow(hwnd);
            RestoreFocus();
        } else {
            SaveFocus();
            ShowWindow(hwnd, SW_HIDE);
        }
    }

    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override {
        if (msg == WM_PAINT && !FPainted) {
            FPainted = true;
            PostMessageW(Handle(), kPainted, 0, 0);
        }
        LRESULT result = 0;
        if (ParentMessage(msg, wp, lp, result)) return result;
        switch (msg) {
            case WM_DPICHANGED: {
                const RECT suggested = *reinterpret_cast<const RECT*>(lp);
                // The layout first, without the resizing of the window it
                // asks for (by the old frame): each would reach the window
                // manager and might come back after the system's rectangle.
                FScaling = true;
                Application->Dispatch([this, wp] { FForm.ScaleForPPI(HIWORD(wp)); });
                FScaling = false;
                SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                             suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
                return 0;
            }
            case kPainted:
                SetIcons();
                if (TAccessibility* accessibility = Accessibility()) accessibility->Start();
                return 0;
            case WM_CLOSE:
                // The core decides, and hides the window itself.
                Application->Dispatch([this] { FForm.Close(); });
                return 0;
            case WM_QUERYENDSESSION: return Application->QueryEndSession() ? TRUE : FALSE;
            case WM_ENDSESSION:
                if (wp) Application->Terminate();
                return 0;
            case WM_ACTIVATE:
                if (LOWORD(wp) == WA_INACTIVE) {
                    SaveFocus();
                } else {
                    RestoreFocus();
                }
                return 0;
            case WM_SETFOCUS: RestoreFocus(); return 0;
            default: break;
        }
        return TWin32Peer::WindowProc(msg, wp, lp);
    }

private:
    void SetIcons() {
        // The application's icon, as the system sizes a big and a small one.
        for (const auto& [which, cx, cy] : {std::tuple{ICON_BIG, SM_CXICON, SM_CYICON},
                                           std::tuple{ICON_SMALL, SM_CXSMICON, SM_CYSMICON}}) {
            HANDLE icon = LoadImageW(Instance(), L"MAINICON", IMAGE_ICON, GetSystemMetrics(cx), GetSystemMetrics(cy),
                                     LR_SHARED);
            if (icon) SendMessageW(Handle(), WM_SETICON, WPARAM(which), reinterpret_cast<LPARAM>(icon));
        }
    }

    void SaveFocus() {
        HWND focus = GetFocus();
        if (focus && IsChild(Handle(), focus)) FFocus = focus;
    }

    void RestoreFocus() {
        if (FFocus && IsChild(Handle(), FFocus) && IsWindowVisible(FFocus) && IsWindowEnabled(FFocus)) {
            ::SetFocus(FFocus);
            return;
        }
        if (TWinControl* first = FForm.FirstTabStop(); first && first->Peer())
            first->Peer()->SetFocus(TFocusReason::Other);
    }

    TCustomForm& FForm;
    HWND FFocus = nullptr;  // not owned: the control that had the focus
    bool FPainted = false;
    bool FScaling = false;  // for another density, in the system's rectangle
};

}  // namespace

}  // namespace platform::win32

std::unique_ptr<platform::TControlPeer> platform::backend::CreatePeer(TCustomForm& form) {
    return std::make_unique<win32::TFormPeer>(form);
}
