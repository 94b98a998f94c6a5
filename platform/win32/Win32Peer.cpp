#include "Win32Peer.h"

#include <oleacc.h>

#include <cwchar>
#include <utility>
#include <windowsx.h>

#include "Win32Accessible.h"
#include "Win32Fonts.h"
#include "Win32Keyboard.h"
#include "Win32Label.h"
#include "Win32Text.h"
#include "platform/Forms.h"

namespace platform::win32 {

TWin32Peer::TWin32Peer(TControl& control) : FControl(control) {}

TWin32Peer::~TWin32Peer() {
    HWND hwnd = Handle();
    if (!hwnd) return;
    // The window may still send messages while it goes: none reach us.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    if (FOldProc) SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FOldProc));
    if (GetFocus() == hwnd) ::SetFocus(GetParent(hwnd));
    ForgetAccessible();
    FWindow.Reset();  // before the font and brush it may still hold
}

TWin32Peer* TWin32Peer::FromHandle(HWND hwnd) {
    if (!hwnd) return nullptr;
    // Only windows of our procedure carry a peer in their user data.
    if (GetWindowLongPtrW(hwnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&Proc)) return nullptr;
    return reinterpret_cast<TWin32Peer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

HWND TWin32Peer::HandleOf(const TControl* control) {
    if (!control) return nullptr;
    auto* peer = dynamic_cast<TWin32Peer*>(control->Peer());
    return peer ? peer->Handle() : nullptr;
}

void TWin32Peer::Create(const wchar_t* className, DWORD style, DWORD exStyle) {
    HWND parent = HandleOf(FControl.Parent());
    if (FControl.Parent() && !parent)
        throw EInvalidOperation("control " + FControl.Name() + " needs its parent's window first");
    if (parent) style |= WS_CHILD | WS_CLIPSIBLINGS;
    const bool ours = wcscmp(className, kFormClass) == 0 || wcscmp(className, kPanelClass) == 0;
    const RECT r = CreationRect();
    HWND hwnd = CreateWindowExW(exStyle, className, L"", style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                parent, nullptr, Instance(), ours ? this : nullptr);
    if (!hwnd)
        throw Exception("cannot create the window of " + FControl.Name() + " (error " +
                        std::to_string(GetLastError()) + ")");
    if (!ours) {
        FWindow.Reset(hwnd);  // ours took it in WM_NCCREATE
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        FOldProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
    }
}

void TWin32Peer::SyncAll() {
    for (TChange c : {TChange::Font, TChange::Background, TChange::Caption, TChange::TextPlacement,
                      TChange::Checked, TChange::TabStop, TChange::Default, TChange::Enabled, TChange::Visible})
        Changed(c);
}

RECT TWin32Peer::CreationRect() const {
    return {FControl.Left(), FControl.Top(), FControl.Left() + FControl.Width(), FControl.Top() + FControl.Height()};
}

void TWin32Peer::ApplyBounds() {
    SetWindowPos(Handle(), nullptr, FControl.Left(), FControl.Top(), FControl.Width(), FControl.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32Peer::Changed(TChange what) {
    HWND hwnd = Handle();
    if (!hwnd) return;
    switch (what) {
        case TChange::Bounds: ApplyBounds(); break;
        case TChange::Visible:
            ShowWindow(hwnd, FControl.Visible() ? SW_SHOWNA : SW_HIDE);
            break;
        case TChange::Enabled:
            EnableWindow(hwnd, FControl.Enabled());
            break;
        case TChange::Font: {
            TFontHandle font = CreateFontFor(FControl.Font());
            SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
            FFont = std::move(font);  // the old one only once the window has let go of it
            break;
        }
        case TChange::Caption:
            SetWindowTextW(hwnd, ToWide(FControl.Caption()).c_str());
            SyncAccessible();
            break;
        case TChange::Accessible: SyncAccessible(); break;
        case TChange::Background: InvalidateRect(hwnd, nullptr, TRUE); break;
        default: break;
    }
    Sync(what);
}

void TWin32Peer::SyncAccessible() {
    TAccessibility* accessibility = Accessibility();
    if (!accessibility) return;
    // The window that holds a labelled radio group is that group to a
    // reader, named by its label: heard as the focus enters the group, not
    // with every button in it.
    const auto* holder = dynamic_cast<const TWinControl*>(&FControl);
    const TLabel* group = holder ? GroupLabelIn(*holder) : nullptr;
    const std::wstring name = ToWide(group ? group->Caption() : FControl.AccessibleName());
    const std::wstring description = ToWide(FControl.AccessibleDescription());
    accessibility->Annotate(Handle(), name, description, group ? ROLE_SYSTEM_GROUPING : 0);
    FAnnotated = true;
}

// What the core announces, with WinEvents (the annotation service tells no
// client of a change): a control read again hears of its changed name and
// description; a group named where the focus did not just enter it from
// another control hears that the grouping was renamed, and the focus is
// announced again, so the reader reads the group and the answer.
void TWin32Peer::Announce(const TAnnouncement& a) {
    const auto notify = [](DWORD event, HWND hwnd) {
        if (hwnd) NotifyWinEvent(event, hwnd, OBJID_CLIENT, CHILDID_SELF);
    };
    if (a.Kind == TAnnouncement::TKind::Read) {
        const std::wstring name = ToWide(FControl.AccessibleName());
        const std::wstring description = ToWide(FControl.AccessibleDescription());
        if (name != FName) notify(EVENT_OBJECT_NAMECHANGE, Handle());
        if (description != FDescription) notify(EVENT_OBJECT_DESCRIPTIONCHANGE, Handle());
        FName = name;
        FDescription = description;
        return;
    }
    const bool entered = a.From && a.From != a.Carrier && a.From->Parent() != FControl.Parent();
    if (entered) return;  // the system's focus event reads the grouping the focus entered
    notify(EVENT_OBJECT_NAMECHANGE, HandleOf(FControl.Parent()));
    notify(EVENT_OBJECT_FOCUS, Handle());
}

void TWin32Peer::ForgetAccessible() {
    if (!FAnnotated) return;
    FAnnotated = false;
    if (TAccessibility* accessibility = Accessibility()) accessibility->Clear(Handle());
}

bool TWin32Peer::Focused() const { return Handle() && GetFocus() == Handle(); }

void TWin32Peer::SetFocus(TFocusReason reason) {
    if (!Handle()) return;
    // The keyboard moves the focus: from now on the window shows where it
    // is, as the system's dialog manager does.
    if (reason != TFocusReason::Other)
        SendMessageW(GetAncestor(Handle(), GA_ROOT), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    ::SetFocus(Handle());
}

LRESULT CALLBACK TWin32Peer::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        // Our own classes: the peer comes with the creation parameters.
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
        if (cs->lpCreateParams) {
            auto* peer = static_cast<TWin32Peer*>(cs->lpCreateParams);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(peer));
            peer->FWindow.Reset(hwnd);
        }
    }
    auto* peer = reinterpret_cast<TWin32Peer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!peer) return DefWindowProcW(hwnd, msg, wp, lp);
    if (msg == WM_NCDESTROY) {
        // Destroyed with its parent before its peer went: forget the handle.
        peer->ForgetAccessible();
        const LRESULT result = peer->DefaultProc(msg, wp, lp);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        peer->FWindow.Release();
        return result;
    }
    return peer->WindowProc(msg, wp, lp);
}

LRESULT TWin32Peer::DefaultProc(UINT msg, WPARAM wp, LPARAM lp) {
    if (FOldProc) return CallWindowProcW(FOldProc, Handle(), msg, wp, lp);
    return DefWindowProcW(Handle(), msg, wp, lp);
}

LRESULT TWin32Peer::WindowProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_KEYDOWN:
            if (HandleKey(FControl, wp, lp)) return 0;
            break;
        case WM_CHAR:
            // Tab and Enter were handled as keys; the control would beep.
            if (wp == L'\t' || wp == L'\r') return 0;
            break;
        case WM_SETFOCUS:
            // The system moved the focus itself (a click, the window
            // activated again): the form's speech hears of it.
            if (auto* control = dynamic_cast<TWinControl*>(&FControl))
                if (TCustomForm* form = GetParentForm(*control)) form->FocusArrived(*control);
            // What the reader reads now, against which a change is announced.
            FName = ToWide(FControl.AccessibleName());
            FDescription = ToWide(FControl.AccessibleDescription());
            [[fallthrough]];
        case WM_KILLFOCUS:
        case WM_UPDATEUISTATE:
            // The label that names this control shows its focus mark.
            if (const TLabel* label = FControl.NamedBy()) RepaintLabel(*label);
            break;
        case WM_SYSCHAR:
            if (HandleAccelerator(FControl, wchar_t(wp), lp)) return 0;
            break;
        default: break;
    }
    return DefaultProc(msg, wp, lp);
}

HBRUSH TWin32Peer::BackBrush() {
    const COLORREF color = ToColorRef(FControl.Color());
    if (!FBrush || color != FBrushColor) {
        FBrush.Reset(CreateSolidBrush(color));
        FBrushColor = color;
    }
    return FBrush.Get();
}

bool TWin32Peer::ParentMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
        // A radio button's caption drawn by a label here: pressed and
        // released on it, the mouse clicks it, as a button's own text.
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP: {
            auto* container = dynamic_cast<TWinControl*>(&FControl);
            if (!container) return false;
            TLabel* label = ClickableLabelAt(*container, {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            if (msg != WM_LBUTTONUP) {
                if (!label) return false;
                FPressedLabel = label;
                SetCapture(Handle());
            } else {
                TLabel* pressed = std::exchange(FPressedLabel, nullptr);
                if (!pressed) return false;
                if (GetCapture() == Handle()) ReleaseCapture();
                if (label == pressed) Application->Dispatch([label] { label->Click(); });
            }
            result = 0;
            return true;
        }
        case WM_CAPTURECHANGED:
            FPressedLabel = nullptr;
            return false;
        case WM_COMMAND:
            if (TWin32Peer* child = FromHandle(reinterpret_cast<HWND>(lp))) {
                child->Notify(HIWORD(wp));
                result = 0;
                return true;
            }
            return false;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            // Radio buttons and buttons stand on this window's colour.
            HDC dc = reinterpret_cast<HDC>(wp);
            SetBkColor(dc, ToColorRef(FControl.Color()));
            if (TWin32Peer* child = FromHandle(reinterpret_cast<HWND>(lp)))
                SetTextColor(dc, ToColorRef(child->Control().Font().Color));
            result = reinterpret_cast<LRESULT>(BackBrush());
            return true;
        }
        case WM_ERASEBKGND: {
            RECT r;
            GetClientRect(Handle(), &r);
            FillRect(reinterpret_cast<HDC>(wp), &r, BackBrush());
            result = 1;
            return true;
        }
        case WM_PRINTCLIENT: {
            // Drawn into a given DC, e.g. for PrintWindow.
            HDC dc = reinterpret_cast<HDC>(wp);
            if (lp & PRF_ERASEBKGND) {
                RECT r;
                GetClientRect(Handle(), &r);
                FillRect(dc, &r, BackBrush());
            }
            if (auto* container = dynamic_cast<TWinControl*>(&FControl); container && (lp & PRF_CLIENT))
                PaintLabels(*container, dc);
            result = 0;
            return true;
        }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(Handle(), &ps);
            if (auto* container = dynamic_cast<TWinControl*>(&FControl)) PaintLabels(*container, dc);
            EndPaint(Handle(), &ps);
            result = 0;
            return true;
        }
        default: return false;
    }
}

}  // namespace platform::win32
