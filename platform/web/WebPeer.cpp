#include "WebPeer.h"

#include "WebApi.h"
#include "WebForm.h"
#include "WebText.h"
#include "platform/Forms.h"

namespace platform::web {

TWebPeer::TWebPeer(TControl& control, const char* tag, const char* cls)
    : FControl(control), FElement(web_take(KeyOf(control).c_str(), tag, cls, ElementOf(control.Parent()), this)),
      FOrigin(control.Parent()) {
    // Lets tools and tests find the control behind an element.
    if (!control.Name().empty()) SetAttribute("data-name", cp1251::ToUtf8(control.Name()));
}

TWebPeer::~TWebPeer() { web_destroy(FElement); }

TWebPeer* TWebPeer::Of(const TControl* control) {
    return control ? dynamic_cast<TWebPeer*>(control->Peer()) : nullptr;
}

std::string TWebPeer::KeyOf(const TControl& control) {
    if (!control.Name().empty()) return cp1251::ToUtf8(control.Name());
    const TWinControl* parent = control.Parent();
    if (!parent) return {};
    int index = 0;
    while (index < parent->ControlCount() && parent->Controls(index) != &control) ++index;
    return KeyOf(*parent) + "." + std::to_string(index);
}

// The 0 for a control without a web peer is also web_create's number for the page's desktop, so
// the element of a control with no such parent is created there.
int TWebPeer::ElementOf(const TControl* control) {
    const TWebPeer* peer = Of(control);
    return peer ? peer->FElement : 0;
}

void TWebPeer::Nest(int parent, const TControl& origin) {
    web_adopt(parent, FElement, true);
    FOrigin = &origin;
    // The control itself has not moved, but its coordinates now count from another origin and must
    // be written again.
    SyncBounds();
}

void TWebPeer::SyncAll() {
    // Goes through the virtual Changed, so a peer that overrides it, such as the form's, handles
    // the first values the same way as later changes.
    for (TChange c : {TChange::Bounds, TChange::Font, TChange::Background, TChange::Caption, TChange::TextPlacement,
                      TChange::Checked, TChange::TabStop, TChange::Default, TChange::Enabled, TChange::Visible,
                      TChange::Accessible})
        Changed(c);
}

void TWebPeer::SetStyle(const char* name, const std::string& value) { web_set_style(FElement, name, value.c_str()); }

void TWebPeer::SetAttribute(const char* name, const std::string& value) {
    web_set_attr(FElement, name, value.c_str());
}

void TWebPeer::SyncBounds() {
    int left = FControl.Left(), top = FControl.Top();
    // A nested element's place counts from its new parent's.
    if (FOrigin && FOrigin != FControl.Parent()) {
        left -= FOrigin->Left();
        top -= FOrigin->Top();
    }
    SetStyle("--left", ToRem(left));
    SetStyle("--top", ToRem(top));
    SetStyle("--width", ToRem(FControl.Width()));
    SetStyle("--height", ToRem(FControl.Height()));
}

void TWebPeer::Changed(TChange what) {
    switch (what) {
        case TChange::Bounds: SyncBounds(); break;
        case TChange::Visible: web_set_flag(FElement, "hidden", !FControl.Visible()); break;
        case TChange::Enabled: web_set_flag(FElement, "disabled", !FControl.Enabled()); break;
        case TChange::Font: {
            const TFont& font = FControl.Font();
            SetStyle("--font-family", "\"" + cp1251::ToUtf8(font.Name) + "\"");
            // Negative heights are character heights in pixels; a cell
            // height holds some internal leading besides.
            SetStyle("--font-size", ToRem(font.Height < 0 ? -font.Height : font.Height * 4 / 5));
            SetStyle("--font-weight", font.Style & fsBold ? "bold" : "normal");
            SetStyle("--color", ToCss(font.Color));
            break;
        }
        case TChange::Background: SetStyle("--background", ToCss(FControl.Color())); break;
        case TChange::Caption:
        case TChange::Accessible: SyncAccessible(); break;
        default: break;
    }
    Sync(what);
}

void TWebPeer::SyncAccessible() {
    // The element's own text names it where there is one; a caption-less
    // control takes the name the core gives it.
    if (FControl.Caption().empty()) {
        const AnsiString name = FControl.AccessibleName();
        if (name.empty())
            web_remove_attr(FElement, "aria-label");
        else
            SetAttribute("aria-label", ToUtf8Lines(name));
    }
    // Unlike the name, the description is written whether or not there is a caption.
    const AnsiString description = FControl.AccessibleDescription();
    if (description.empty())
        web_remove_attr(FElement, "aria-description");
    else
        SetAttribute("aria-description", ToUtf8Lines(description));
}

// What the core announces, with the page's means:
// - a group's name: the focus goes to the answer through the group, since
//   Orca reads a group's name as the focus enters it, and not always then
//   (a group renamed while the focus was on the button; a box after which
//   it has lost its place);
// - a control read again: the browser tells the reader of the focused
//   control's new description itself (Orca reads it), and the polite live
//   region says the rest, its new name; the window's own announcement,
//   the texts of its page, all of it.
void TWebPeer::Announce(const TAnnouncement& a) {
    TWebFormPeer* form = TWebFormPeer::Of(FControl);
    if (!form) return;
    if (a.Kind == TAnnouncement::TKind::NameGroup) {
        web_enter_group(FElement);
        return;
    }
    AnsiString text = a.Text;
    const AnsiString description = FControl.AccessibleDescription();
    if (&FControl != &form->Control() && !description.empty() && text.ends_with(description))
        text.resize(text.size() - description.size());
    while (text.ends_with("\r\n")) text.resize(text.size() - 2);
    if (!text.empty()) form->Say(text);
}

// The browser shows the focus where the keyboard moved it (:focus-visible).
void TWebPeer::SetFocus(TFocusReason) { web_focus(FElement); }

bool TWebPeer::Focused() const { return web_focused(FElement); }

}  // namespace platform::web
