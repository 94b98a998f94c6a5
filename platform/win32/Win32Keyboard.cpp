#include "Win32Keyboard.h"

#include <algorithm>
#include <vector>

#include "Win32Peer.h"
#include "Win32Text.h"

namespace platform::win32 {

namespace {

bool IsFocusable(const TControl& c) {
    return dynamic_cast<const TButton*>(&c) || dynamic_cast<const TRadioButton*>(&c);
}

// Every control that can take the focus, in tab order, shown or not.
void Collect(const TWinControl& parent, std::vector<TWinControl*>& out) {
    std::vector<TWinControl*> children;
    for (int i = 0; i < parent.ControlCount(); ++i)
        if (auto* w = dynamic_cast<TWinControl*>(parent.Controls(i))) children.push_back(w);
    std::stable_sort(children.begin(), children.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TWinControl* c : children) {
        if (IsFocusable(*c)) out.push_back(c);
        Collect(*c, out);
    }
}

// Shown and enabled, with every parent.
bool Reachable(const TControl& c) {
    if (!c.Peer()) return false;
    for (const TControl* p = &c; p; p = p->Parent())
        if (!p->Visible() || !p->Enabled()) return false;
    return true;
}

bool IsTabStop(const TWinControl& c) {
    if (!Reachable(c)) return false;
    if (auto* radio = dynamic_cast<const TRadioButton*>(&c)) return radio->IsTabStop();
    return true;
}

TWinControl* NextTabStop(TCustomForm& form, const TControl* from, bool forward) {
    std::vector<TWinControl*> order;
    Collect(form, order);
    if (order.empty()) return nullptr;
    const auto at = std::find(order.begin(), order.end(), from);
    const int n = int(order.size());
    int i = at == order.end() ? (forward ? -1 : n) : int(at - order.begin());
    for (int k = 0; k < n; ++k) {
        i = ((forward ? i + 1 : i - 1) % n + n) % n;
        if (order[std::size_t(i)] != from && IsTabStop(*order[std::size_t(i)])) return order[std::size_t(i)];
    }
    return nullptr;
}

void Focus(TWinControl* control) {
    if (control && control->Peer()) control->Peer()->SetFocus();
}

// The accelerator of a caption: the character after a single ampersand.
wchar_t Accelerator(const std::wstring& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i)
        if (caption[i] == L'&') {
            if (caption[i + 1] != L'&') return caption[i + 1];
            ++i;
        }
    return 0;
}

wchar_t Fold(wchar_t c) {
    wchar_t s[1] = {c};
    CharUpperBuffW(s, 1);
    return s[0];
}

// The keyboard moves the focus: from now on the window shows where it is,
// as the system's dialog manager does.
void ShowFocusCues(TCustomForm& form) {
    if (HWND window = TWin32Peer::HandleOf(&form))
        SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

}  // namespace

TWinControl* FirstTabStop(TCustomForm& form) { return NextTabStop(form, nullptr, true); }

bool HandleKey(TControl& control, WPARAM key, LPARAM data) {
    TCustomForm* form = GetParentForm(control);
    if (!form) return false;
    const bool alt = GetKeyState(VK_MENU) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    switch (key) {
        case VK_TAB:
            if (alt || ctrl) return false;
            ShowFocusCues(*form);
            Application->Dispatch([&] { Focus(NextTabStop(*form, &control, GetKeyState(VK_SHIFT) >= 0)); });
            return true;
        case VK_RETURN:
            if (alt || ctrl) return false;
            // Bit 30: the key was down already. A held Enter would otherwise
            // run whatever command its first press brought up.
            if (data & (LPARAM(1) << 30)) return true;
            Application->Dispatch([&] {
                // The focused push button takes Enter; elsewhere the default one.
                if (auto* button = dynamic_cast<TButton*>(&control); button && button->Enabled())
                    button->Click();
                else
                    form->PressDefault();
            });
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
            auto* radio = dynamic_cast<TRadioButton*>(&control);
            if (!radio) return false;
            const int step = key == VK_LEFT || key == VK_UP ? -1 : 1;
            ShowFocusCues(*form);
            Application->Dispatch([&] { radio->MoveInGroup(step); });
            return true;
        }
        default: return false;
    }
}

bool HandleAccelerator(TControl& control, wchar_t letter) {
    TCustomForm* form = GetParentForm(control);
    if (!form || !letter) return false;
    std::vector<TWinControl*> order;
    Collect(*form, order);
    for (TWinControl* c : order) {
        auto* button = dynamic_cast<TButton*>(c);
        if (!button || !Reachable(*button)) continue;
        const wchar_t key = Accelerator(ToWide(button->Caption()));
        if (!key || Fold(key) != Fold(letter)) continue;
        Application->Dispatch([button] { button->Click(); });
        return true;
    }
    return false;
}

void MoveFocusFrom(TControl& control) {
    HWND inside = TWin32Peer::HandleOf(&control);
    HWND focus = GetFocus();
    if (!inside || !focus || (focus != inside && !IsChild(inside, focus))) return;
    TCustomForm* form = GetParentForm(control);
    TWin32Peer* focused = TWin32Peer::FromHandle(focus);
    if (!form || !focused) return;
    if (TWinControl* next = NextTabStop(*form, &focused->Control(), true))
        Focus(next);
    else if (HWND top = TWin32Peer::HandleOf(form); top && top != inside)
        ::SetFocus(top);  // nothing to take the keys: the window keeps them
}

}  // namespace platform::win32
