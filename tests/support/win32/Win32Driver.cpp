// The test driver on Win32: real window messages through the thread's
// message queue, the same ones the system sends for a click, a key, a close
// request or the end of the session; message boxes answered by a thread
// timer, which also fires inside the box's own modal loop.
#include <algorithm>
#include <stdexcept>

#include "Driver.h"
#include "platform/Win32Native.h"

namespace testing_support {

namespace {

using namespace platform;
using platform::win32::NativeHandle;

std::wstring WindowText(HWND hwnd) {
    std::wstring text(std::size_t(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(hwnd, text.data(), int(text.size()))));
    return text;
}

AnsiString Ansi(const std::wstring& wide) { return cp1251::FromUtf16(std::u16string(wide.begin(), wide.end())); }

HWND Handle(const TControl& control) {
    if (HWND hwnd = NativeHandle(control)) return hwnd;
    throw Exception("no window for control " + control.Name());
}

LPARAM KeyData(UINT vk, bool up) {
    LPARAM data = 1 | LPARAM(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16;
    switch (vk) {
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN: data |= LPARAM(1) << 24; break;  // extended keys
        default: break;
    }
    if (up) data |= LPARAM(3) << 30;
    return data;
}

// Keys held down for the time of one event, as GetKeyState sees them.
class THeldKeys {
public:
    explicit THeldKeys(std::initializer_list<UINT> keys) {
        GetKeyboardState(FSaved);
        BYTE state[256];
        std::copy(std::begin(FSaved), std::end(FSaved), state);
        for (UINT k : keys) state[k] |= 0x80;
        SetKeyboardState(state);
    }
    THeldKeys(const THeldKeys&) = delete;
    THeldKeys& operator=(const THeldKeys&) = delete;
    ~THeldKeys() { SetKeyboardState(FSaved); }

private:
    BYTE FSaved[256];
};

class TWin32Driver;
TWin32Driver* theDriver = nullptr;

class TWin32Driver final : public TDriver {
public:
    TWin32Driver() {
        Application->Initialize();
        theDriver = this;
        SetDoubleClickTime(1);
    }

    void SetDoubleClickTime(int ms) override {
        // For this process only: the setting is not written anywhere.
        SystemParametersInfoW(SPI_SETDOUBLECLICKTIME, UINT(ms), nullptr, 0);
    }

    ~TWin32Driver() override {
        if (FTimer) KillTimer(nullptr, FTimer);
        theDriver = nullptr;
    }

    void ProcessEvents() override {
        // Until a round brings no message: idle processing may post more.
        for (int round = 0; round < 100; ++round) {
            bool any = false;
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                any = true;
                if (msg.message == WM_QUIT) continue;
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            Application->Idle();
            if (!any && round > 0) return;
            // Let the window system's own events arrive (activation, paint):
            // the wait ends as soon as one does; under wine they follow what
            // caused them within a millisecond.
            MsgWaitForMultipleObjectsEx(0, nullptr, 1, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        }
    }

    void Wait(int ms) override {
        const DWORD end = GetTickCount() + DWORD(ms);
        while (LONG(end - GetTickCount()) > 0) {
            ProcessEvents();
            Sleep(1);
        }
    }

    void Click(TControl& control) override {
        HWND hwnd = NativeHandle(control);
        POINT at{};
        if (hwnd) {
            RECT r;
            GetClientRect(hwnd, &r);
            at = {r.right / 2, r.bottom / 2};
        } else {
            // A label: its parent's window, where the label is drawn.
            hwnd = Handle(*control.Parent());
            at = {control.Left() + control.Width() / 2, control.Top() + control.Height() / 2};
        }
        ClickAt(hwnd, at);
    }

    void ClickText(TLabel& label) override {
        // Drawn by its parent's window: measured there as the label draws it.
        HWND page = Handle(*label.Parent());
        const std::wstring text = win32::LabelText(label);
        RECT box{label.Left(), label.Top(), label.Left() + label.Width(), label.Top() + label.Height()};
        RECT drawn = box;
        HDC dc = GetDC(page);
        const HGDIOBJ old = SelectObject(dc, win32::LabelFont(label));
        DrawTextW(dc, text.c_str(), int(text.size()), &drawn, win32::LabelFormat(label) | DT_CALCRECT);
        SelectObject(dc, old);
        ReleaseDC(page, dc);
        const int width = drawn.right - drawn.left, height = drawn.bottom - drawn.top;
        const int left = label.Alignment() == TAlignment::taCenter ? box.left + (label.Width() - width) / 2 : box.left;
        const int top = label.Layout() == TTextLayout::tlCenter ? box.top + (label.Height() - height) / 2 : box.top;
        ClickAt(page, {left + width / 2, top + height / 2});
    }

    // A click at a point of the window's client area, as the system sends it.
    void ClickAt(HWND hwnd, POINT at) {
        // Disabled or hidden windows, or a window under a modal box, get no
        // mouse input.
        if (IsWindowVisible(hwnd) && IsWindowEnabled(hwnd) && IsWindowEnabled(GetAncestor(hwnd, GA_ROOT))) {
            const LPARAM pos = MAKELPARAM(at.x, at.y);
            PostMessageW(hwnd, WM_MOUSEMOVE, 0, pos);
            PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, pos);
            PostMessageW(hwnd, WM_LBUTTONUP, 0, pos);
        }
        ProcessEvents();
    }

    void DoubleClick(TControl& control) override {
        HWND hwnd = Handle(control);
        if (!IsWindowVisible(hwnd) || !IsWindowEnabled(hwnd) || !IsWindowEnabled(GetAncestor(hwnd, GA_ROOT))) return;
        RECT r;
        GetClientRect(hwnd, &r);
        const LPARAM pos = MAKELPARAM(r.right / 2, r.bottom / 2);
        // What the system sends for a double click on a class with CS_DBLCLKS.
        PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, pos);
        PostMessageW(hwnd, WM_LBUTTONUP, 0, pos);
        PostMessageW(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, pos);
        PostMessageW(hwnd, WM_LBUTTONUP, 0, pos);
        ProcessEvents();
    }

    void HoldKey(TKey key, int repeats, int msBetween) override {
        const UINT vk = VirtualKey(key);
        for (int i = 0; i <= repeats; ++i) {
            if (i > 0) Wait(msBetween);
            HWND target = KeyTarget();
            if (!target) return;
            // Bit 30 of an auto-repeat: the key was down before.
            PostMessageW(target, WM_KEYDOWN, vk, KeyData(vk, false) | (i > 0 ? LPARAM(1) << 30 : 0));
            ProcessEvents();
        }
        if (HWND target = KeyTarget()) PostMessageW(target, WM_KEYUP, vk, KeyData(vk, true));
        ProcessEvents();
    }

    static UINT VirtualKey(TKey key) {
        UINT vk = VK_RETURN;
        switch (key) {
            case TKey::Enter: vk = VK_RETURN; break;
            case TKey::Space: vk = VK_SPACE; break;
            case TKey::Tab:
            case TKey::BackTab: vk = VK_TAB; break;
            case TKey::Up: vk = VK_UP; break;
            case TKey::Down: vk = VK_DOWN; break;
            case TKey::Left: vk = VK_LEFT; break;
            case TKey::Right: vk = VK_RIGHT; break;
            case TKey::Escape: vk = VK_ESCAPE; break;
        }
        return vk;
    }

    void Press(TKey key) override {
        const UINT vk = VirtualKey(key);
        HWND target = KeyTarget();
        if (!target) return;
        if (key == TKey::BackTab) {
            const THeldKeys shift{VK_SHIFT};
            PostKey(target, vk);
            ProcessEvents();
        } else {
            PostKey(target, vk);
            ProcessEvents();
        }
    }

    void PressHolding(THeld held, TKey key) override {
        const UINT vk = VirtualKey(key);
        HWND target = KeyTarget();
        if (!target) return;
        if (held == THeld::Ctrl) {
            const THeldKeys ctrl{VK_CONTROL};
            PostKey(target, vk);
            ProcessEvents();
            return;
        }
        // With Alt held the system sends a key as a system key, bit 29 set.
        const THeldKeys alt{VK_MENU};
        PostMessageW(target, WM_SYSKEYDOWN, vk, KeyData(vk, false) | LPARAM(1) << 29);
        PostMessageW(target, WM_SYSKEYUP, vk, KeyData(vk, true) | LPARAM(1) << 29);
        ProcessEvents();
    }

    void PressAlt(char letter) override {
        // What the keyboard's translation delivers for Alt and a letter key:
        // the letter as typed, lower case, with Alt held.
        wchar_t ch[2] = {wchar_t(cp1251::ToUnicode(static_cast<unsigned char>(letter))), 0};
        CharLowerBuffW(ch, 1);
        HWND target = KeyTarget();
        if (!target) return;
        const THeldKeys alt{VK_MENU};
        PostMessageW(target, WM_SYSCHAR, WPARAM(ch[0]), 1 | LPARAM(1) << 29);
        ProcessEvents();
    }

    void RequestClose(TCustomForm& form) override {
        // What the title bar's close button, Alt+F4 and the system menu send;
        // nothing asks a hidden window.
        if (!IsWindowVisible(Handle(form))) return;
        PostMessageW(Handle(form), WM_SYSCOMMAND, SC_CLOSE, 0);
        ProcessEvents();
    }

    bool RequestEndSession() override {
        const bool agreed = SendMessageW(Handle(*Application->MainForm()), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF) != 0;
        ProcessEvents();
        return agreed;
    }

    void AnswerMessageBoxes(int id) override {
        FAnswer = id;
        if (!FTimer) FTimer = SetTimer(nullptr, 0, 10, &BoxTimer);
        if (!FTimer) throw Exception("cannot start the message box timer");
    }

    std::vector<TBoxSeen> TakeBoxesSeen() override { return std::exchange(FSeen, {}); }

    void WhileNextBoxIsOpen(std::function<void()> action) override { FWhileOpen = std::move(action); }

    std::string NativeText(TControl& control) override {
        if (HWND hwnd = NativeHandle(control)) return Ansi(WindowText(hwnd));
        if (auto* label = dynamic_cast<TLabel*>(&control)) return Ansi(win32::LabelText(*label));
        throw Exception("no window for control " + control.Name());
    }

    bool NativeEnabled(TControl& control) override {
        if (HWND hwnd = NativeHandle(control)) return IsWindowEnabled(hwnd);
        return control.Enabled() && control.Parent() && IsWindowEnabled(Handle(*control.Parent()));
    }

    bool NativeVisible(TControl& control) override {
        if (HWND hwnd = NativeHandle(control)) return IsWindowVisible(hwnd);
        if (auto* label = dynamic_cast<TLabel*>(&control)) return win32::LabelShown(*label);
        throw Exception("no window for control " + control.Name());
    }

    bool NativeChecked(TRadioButton& radio) override {
        return SendMessageW(Handle(radio), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    bool NativeFocused(TControl& control) override {
        HWND hwnd = NativeHandle(control);
        return hwnd && GetFocus() == hwnd;
    }

    int NativeClientWidth(TCustomForm& form) override { return ClientRect(form).right; }
    int NativeClientHeight(TCustomForm& form) override { return ClientRect(form).bottom; }

    bool NativeResizable(TCustomForm& form) override {
        const LONG_PTR style = GetWindowLongPtrW(Handle(form), GWL_STYLE);
        return (style & (WS_THICKFRAME | WS_MAXIMIZEBOX)) != 0;
    }

private:
    static RECT ClientRect(TCustomForm& form) {
        RECT r{};
        GetClientRect(Handle(form), &r);
        return r;
    }

    // Where the keyboard goes; null while no window of the program shows.
    static HWND KeyTarget() {
        HWND target = GetFocus();
        if (!target) target = GetActiveWindow();
        if (!target && Application->MainForm()) target = Handle(*Application->MainForm());
        return target && IsWindowVisible(target) ? target : nullptr;
    }

    static void PostKey(HWND target, UINT vk) {
        PostMessageW(target, WM_KEYDOWN, vk, KeyData(vk, false));
        PostMessageW(target, WM_KEYUP, vk, KeyData(vk, true));
    }

    static void CALLBACK BoxTimer(HWND, UINT, UINT_PTR, DWORD) {
        if (theDriver) theDriver->AnswerOpenBoxes();
    }

    static BOOL CALLBACK CollectBox(HWND hwnd, LPARAM boxes) {
        wchar_t cls[16] = {};
        GetClassNameW(hwnd, cls, 16);
        if (std::wstring_view(cls) == L"#32770" && IsWindowVisible(hwnd))
            reinterpret_cast<std::vector<HWND>*>(boxes)->push_back(hwnd);
        return TRUE;
    }

    struct TBoxParts {
        std::wstring Text;
        HICON Icon = nullptr;
    };

    static BOOL CALLBACK CollectPart(HWND child, LPARAM parts) {
        auto& p = *reinterpret_cast<TBoxParts*>(parts);
        wchar_t cls[16] = {};
        GetClassNameW(child, cls, 16);
        if (_wcsicmp(cls, L"Static") != 0) return TRUE;
        if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            p.Icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        else if (p.Text.empty())
            p.Text = WindowText(child);
        return TRUE;
    }

    void AnswerOpenBoxes() {
        std::vector<HWND> boxes;
        EnumThreadWindows(GetCurrentThreadId(), &CollectBox, reinterpret_cast<LPARAM>(&boxes));
        std::erase_if(FAnswered, [](HWND h) { return !IsWindow(h) || !IsWindowVisible(h); });
        for (HWND box : boxes) {
            if (std::find(FAnswered.begin(), FAnswered.end(), box) != FAnswered.end()) continue;
            FAnswered.push_back(box);
            TBoxParts parts;
            EnumChildWindows(box, &CollectPart, reinterpret_cast<LPARAM>(&parts));
            TBoxSeen seen;
            seen.Text = Ansi(parts.Text);
            seen.Caption = Ansi(WindowText(box));
            seen.YesNo = GetDlgItem(box, IDYES) && GetDlgItem(box, IDNO);
            seen.Question = parts.Icon && parts.Icon == LoadIconW(nullptr, IDI_QUESTION);
            seen.Error = parts.Icon && parts.Icon == LoadIconW(nullptr, IDI_ERROR);
            for (int id : {IDOK, IDYES, IDNO})
                if (HWND button = GetDlgItem(box, id)) seen.Buttons.push_back(Ansi(WindowText(button)));
            FSeen.push_back(seen);
            if (FWhileOpen) {
                // The timer fires inside the action's own loops too and
                // answers any box it opens; this one is answered after it.
                const auto action = std::exchange(FWhileOpen, {});
                action();
                if (!IsWindow(box)) continue;
            }
            if (HWND button = GetDlgItem(box, FAnswer))
                PostMessageW(button, BM_CLICK, 0, 0);
            else
                PostMessageW(box, WM_COMMAND, MAKEWPARAM(FAnswer, BN_CLICKED), 0);
        }
    }

    UINT_PTR FTimer = 0;
    int FAnswer = IDOK;
    std::vector<TBoxSeen> FSeen;
    std::vector<HWND> FAnswered;
    std::function<void()> FWhileOpen;
};

}  // namespace

std::unique_ptr<TDriver> CreateDriver() { return std::make_unique<TWin32Driver>(); }

}  // namespace testing_support
