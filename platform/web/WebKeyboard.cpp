#include "WebKeyboard.h"

#include "platform/Forms.h"

namespace platform::web {

namespace {

enum : int { vkReturn = 13, vkLeft = 37, vkUp = 38, vkRight = 39, vkDown = 40 };

// Upper case of the letters a caption can hold: ASCII and Cyrillic.
char32_t Fold(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= U'а' && c <= U'я') return c - 32;
    if (c == U'ё') return U'Ё';
    return c;
}

// The accelerator of a caption: the letter after a single ampersand.
char32_t Accelerator(const AnsiString& caption) {
    const std::u16string text = cp1251::ToUtf16(caption);
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == u'&') {
            if (text[i + 1] != u'&') return text[i + 1];
            ++i;
        }
    return 0;
}

bool Reachable(const TControl& c) { return c.Peer() && c.VisibleWithParents() && c.Enabled(); }

TButton* ButtonWithAccelerator(TWinControl& parent, char32_t letter, char32_t russian) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        auto* child = dynamic_cast<TWinControl*>(parent.Controls(i));
        if (!child) continue;
        if (auto* button = dynamic_cast<TButton*>(child); button && Reachable(*button)) {
            const char32_t key = Fold(Accelerator(button->Caption()));
            if (key && (key == Fold(letter) || key == Fold(russian))) return button;
        }
        if (TButton* found = ButtonWithAccelerator(*child, letter, russian)) return found;
    }
    return nullptr;
}

}  // namespace

void HandleKey(TControl& target, const TKeyEvent& key) {
    TCustomForm* form = GetParentForm(target);
    if (!form) return;
    const bool plain = !(key.Flags & (kAlt | kControl | kMeta));
    if (key.Key == vkReturn && plain) {
        // A held Enter would otherwise run whatever command its first
        // press brought up.
        if (key.Flags & kRepeat) return;
        Application->Dispatch([&] {
            if (auto* button = dynamic_cast<TButton*>(&target); button && button->Enabled())
                button->Click();
            else
                form->PressDefault();
        });
        return;
    }
    if (key.Key >= vkLeft && key.Key <= vkDown && plain) {
        if (auto* radio = dynamic_cast<TRadioButton*>(&target)) {
            const int step = key.Key == vkLeft || key.Key == vkUp ? -1 : 1;
            Application->Dispatch([&] { radio->MoveInGroup(step); });
        }
        return;
    }
    if ((key.Flags & kAlt) && !(key.Flags & (kControl | kMeta)) && !(key.Flags & kRepeat))
        if (TButton* button = ButtonWithAccelerator(*form, char32_t(key.Key), key.RussianLetter))
            Application->Dispatch([button] { button->Click(); });
}

}  // namespace platform::web
