// The form's keyboard: what each key does is in platform/Keyboard.h.
#include "platform/Keyboard.h"

#include <algorithm>
#include <functional>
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

bool SameLetter(char a, char b) { return a && b && UpperCase(a) == UpperCase(b); }

// The shown, enabled button whose accelerator is letter, first in tab order.
TButton* AcceleratedButton(const TCustomForm& form, char letter) {
    if (!letter) return nullptr;
    std::vector<TWinControl*> order;
    InTabOrder(form, order);
    for (TWinControl* c : order)
        if (auto* button = dynamic_cast<TButton*>(c);
            button && Reachable(*button, form) && SameLetter(SplitCaption(button->Caption()).Letter, letter))
            return button;
    return nullptr;
}

// Where Tab goes from target: the next stop, or target itself with nowhere
// else to go; null where the key leaves the window, past either end of a
// window that does not go round.
TWinControl* TabTarget(const TCustomForm& form, TControl& target, bool forward) {
    TWinControl* to = form.NextTabStop(&target, forward);
    if (form.TabCycles()) return to ? to : dynamic_cast<TWinControl*>(&target);
    if (!to) return nullptr;
    std::vector<TWinControl*> order;
    InTabOrder(form, order);
    const auto at = [&](const TControl* c) {
        const auto it = std::find(order.begin(), order.end(), c);
        return it == order.end() ? -1 : int(it - order.begin());
    };
    const int from = at(&target), next = at(to);
    if (from < 0) return to;  // from the form itself: its first or last stop
    return (forward ? next > from : next < from) ? to : nullptr;
}

// What the form does with a key on target: nothing callable for a key it
// leaves; a key it takes but ignores (a repeat) does nothing.
std::function<void()> KeyAction(TCustomForm& form, TControl& target, const TKeyPress& key) {
    const auto nothing = [] {};
    switch (key.Key) {
        case TKeyCode::Tab: {
            if (key.Alt || key.Ctrl) return {};
            const bool forward = !key.Shift;
            TWinControl* to = TabTarget(form, target, forward);
            if (!to) return form.TabCycles() ? nothing : std::function<void()>{};
            // With nowhere else to go the focus stays, and shows where it is.
            return [to, forward] { Focus(to, forward ? TFocusReason::Tab : TFocusReason::BackTab); };
        }
        case TKeyCode::Enter:
            if (key.Alt || key.Ctrl) return {};
            if (key.Repeat) return nothing;
            // The focused push button takes Enter; elsewhere the default one.
            if (auto* button = dynamic_cast<TButton*>(&target); button && button->Enabled())
                return [button] { button->Click(); };
            return [&form] { form.PressDefault(); };
        case TKeyCode::Space: {
            if (key.Alt || key.Ctrl) return {};
            auto* button = dynamic_cast<TButton*>(&target);
            auto* radio = dynamic_cast<TRadioButton*>(&target);
            if (!(button || radio) || !target.Enabled()) return {};
            if (key.Repeat) return nothing;
            if (button) return [button] { button->Click(); };
            return [radio] { radio->UserCheck(); };
        }
        case TKeyCode::Left:
        case TKeyCode::Up:
        case TKeyCode::Right:
        case TKeyCode::Down: {
            auto* radio = dynamic_cast<TRadioButton*>(&target);
            if (!radio || key.Alt || key.Ctrl) return {};
            const int step = key.Key == TKeyCode::Left || key.Key == TKeyCode::Up ? -1 : 1;
            return [radio, step] { radio->MoveInGroup(step); };
        }
        case TKeyCode::Char: {
            if (!key.Alt || key.Ctrl) return {};
            // The character typed first; the key's Russian letter where
            // another layout typed something no button has.
            TButton* button = AcceleratedButton(form, key.Char);
            if (!button) button = AcceleratedButton(form, key.RussianLetter);
            if (!button) return {};
            if (key.Repeat) return nothing;
            return [button] { button->Click(); };
        }
        case TKeyCode::Other: break;
    }
    return {};
}

}  // namespace

TAcceleratedCaption SplitCaption(const AnsiString& caption) {
    TAcceleratedCaption parts;
    AnsiString* out = &parts.Before;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            if (caption[i + 1] == '&') {
                *out += '&';
                ++i;
                continue;
            }
            if (out == &parts.Before) {
                parts.Letter = caption[++i];
                out = &parts.After;
                continue;
            }
        }
        *out += caption[i];
    }
    return parts;
}

bool IsAccelerator(const AnsiString& caption, const TKeyPress& key) {
    if (key.Key != TKeyCode::Char) return false;
    const char letter = SplitCaption(caption).Letter;
    return SameLetter(letter, key.Char) || SameLetter(letter, key.RussianLetter);
}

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
    const std::function<void()> action = KeyAction(*this, target, key);
    if (!action) return false;
    Application->Dispatch(action);
    return true;
}

bool TCustomForm::TakesKey(TControl& target, const TKeyPress& key) const {
    return bool(KeyAction(const_cast<TCustomForm&>(*this), target, key));
}

}  // namespace platform
