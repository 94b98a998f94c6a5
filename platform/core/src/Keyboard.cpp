// The form's keyboard: what each key does is in platform/Keyboard.h.
#include "platform/Keyboard.h"

#include <algorithm>
#include <vector>

#include "platform/Cp1251.h"
#include "platform/Forms.h"

namespace platform {

namespace {

// Every windowed control inside parent in tab order: siblings by TabOrder,
// each followed by its own.
void InTabOrder(const TWinControl& parent, std::vector<TWinControl*>& out) {
    std::vector<TWinControl*> children;
    for (int i = 0; i < parent.ControlCount(); ++i)
        if (auto* w = dynamic_cast<TWinControl*>(parent.Controls(i))) children.push_back(w);
    std::stable_sort(children.begin(), children.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TWinControl* c : children) {
        out.push_back(c);
        InTabOrder(*c, out);
    }
}

// Shown and enabled, with every parent up to the form, which shows while
// it has keys to take.
bool Reachable(const TControl& c, const TCustomForm& form) {
    for (const TControl* p = &c; p && p != &form; p = p->Parent())
        if (!p->Visible() || !p->Enabled()) return false;
    return true;
}

// The character after a single ampersand; "&&" is an ampersand shown.
char Accelerator(const AnsiString& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i)
        if (caption[i] == '&') {
            if (caption[i + 1] != '&') return caption[i + 1];
            ++i;
        }
    return 0;
}

// The upper case of a Latin or Cyrillic letter in code page 1251; any other
// character as it is.
char UpperCase(char c) {
    char16_t u = cp1251::ToUnicode(static_cast<unsigned char>(c));
    if (u >= u'a' && u <= u'z') u -= 0x20;
    else if (u >= 0x0430 && u <= 0x044F) u -= 0x20;  // а..я
    else if (u >= 0x0450 && u <= 0x045F) u -= 0x50;  // ѐ..џ, ё among them
    else if (u == 0x0491) u = 0x0490;                 // ґ
    const auto byte = cp1251::FromUnicode(u);
    return byte ? static_cast<char>(*byte) : c;
}

// The control inside control (or control itself) that holds the focus.
TWinControl* FocusInside(const TControl& control) {
    auto* w = dynamic_cast<const TWinControl*>(&control);
    if (!w) return nullptr;
    if (w->Focused()) return const_cast<TWinControl*>(w);
    for (int i = 0; i < w->ControlCount(); ++i)
        if (TWinControl* found = FocusInside(*w->Controls(i))) return found;
    return nullptr;
}

void Focus(TWinControl* control, TFocusReason reason) {
    if (control) control->SetFocus(reason);
}

}  // namespace

TWinControl* TCustomForm::NextTabStop(const TControl* from, bool forward) const {
    std::vector<TWinControl*> order;
    InTabOrder(*this, order);
    const int n = int(order.size());
    const auto at = std::find(order.begin(), order.end(), from);
    int i = at == order.end() ? (forward ? -1 : n) : int(at - order.begin());
    for (int k = 0; k < n; ++k) {
        i = ((forward ? i + 1 : i - 1) % n + n) % n;
        TWinControl* c = order[std::size_t(i)];
        if (c != from && c->IsTabStop() && Reachable(*c, *this)) return c;
    }
    return nullptr;
}

void TCustomForm::FocusLeaving(const TControl& control) {
    // A window that hides takes its focus along.
    if (&control == this) return;
    TWinControl* focused = FocusInside(control);
    if (!focused) return;
    if (TWinControl* next = NextTabStop(focused, true))
        Focus(next, TFocusReason::Other);
    else
        Focus(this, TFocusReason::Other);  // nothing else takes the keys: the form keeps them
}

bool TCustomForm::KeyDown(TControl& target, const TKeyPress& key) {
    switch (key.Key) {
        case TKeyCode::Tab: {
            if (key.Alt || key.Ctrl) return false;
            const bool forward = !key.Shift;
            TWinControl* to = NextTabStop(&target, forward);
            // With nowhere else to go the focus stays, and shows where it is.
            if (!to) to = dynamic_cast<TWinControl*>(&target);
            Focus(to, forward ? TFocusReason::Tab : TFocusReason::BackTab);
            return true;
        }
        case TKeyCode::Enter:
            if (key.Alt || key.Ctrl) return false;
            if (key.Repeat) return true;
            Application->Dispatch([&] {
                // The focused push button takes Enter; elsewhere the default one.
                if (auto* button = dynamic_cast<TButton*>(&target); button && button->Enabled())
                    button->Click();
                else
                    PressDefault();
            });
            return true;
        case TKeyCode::Left:
        case TKeyCode::Up:
        case TKeyCode::Right:
        case TKeyCode::Down: {
            auto* radio = dynamic_cast<TRadioButton*>(&target);
            if (!radio) return false;
            const int step = key.Key == TKeyCode::Left || key.Key == TKeyCode::Up ? -1 : 1;
            Application->Dispatch([&] { radio->MoveInGroup(step); });
            return true;
        }
        case TKeyCode::Char: {
            if (!key.Alt || !key.Char) return false;
            std::vector<TWinControl*> order;
            InTabOrder(*this, order);
            for (TWinControl* c : order) {
                auto* button = dynamic_cast<TButton*>(c);
                if (!button || !Reachable(*button, *this)) continue;
                const char letter = Accelerator(button->Caption());
                if (!letter || UpperCase(letter) != UpperCase(key.Char)) continue;
                if (!key.Repeat) Application->Dispatch([button] { button->Click(); });
                return true;
            }
            return false;
        }
        case TKeyCode::Other: break;
    }
    return false;
}

}  // namespace platform
