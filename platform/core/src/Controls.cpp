/*
 * Holds the state that controls share and spreads changes through the tree of parents and
 * children. A setter returns early when nothing changes, stores the value and then reports it
 * through Changed. A parent's FControls list carries handle creation, scaling, font and visibility
 * changes down, and SetParent and the destructors keep it in step with FParent. Being a parent is
 * not owning: a dying parent detaches the children left in its list instead of deleting them.
 */
#include "platform/Controls.h"

#include <algorithm>

#include "platform/Forms.h"

namespace platform {

namespace {
// Rounds to the nearest integer, halves away from zero, and multiplies in 64 bits so that the
// product cannot overflow. Scaled by 120 / 96, 10 gives (1200 + 48) / 96 = 13 and -10 gives -13. d
// must be positive.
int MulDiv(int value, int m, int d) {
    const long long p = static_cast<long long>(value) * m;
    return static_cast<int>(p >= 0 ? (p + d / 2) / d : (p - d / 2) / d);
}
}  // namespace

// "&Save && exit" becomes "Save & exit"; a lone ampersand at the end is dropped.
AnsiString StripHotkey(std::string_view caption) {
    AnsiString out(caption);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 == caption.size()) break;
            ++i;
        }
        out[kept++] = caption[i];
    }
    out.resize(kept);
    return out;
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() {
    // Labels point back here without owning, so their pointers are cleared before this control is
    // gone.
    if (FNamedBy) FNamedBy->FFocusControl = nullptr;
    for (TLabel* label : FDescribers) label->FDescribes = nullptr;
    FPeer.reset();
    if (FParent) std::erase(FParent->FControls, this);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent) return;
    if (FPeer) throw EInvalidOperation("control " + Name() + " cannot change parent once shown");
    if (FParent) std::erase(FParent->FControls, this);
    FParent = parent;
    if (FParent) {
        FParent->FControls.push_back(this);
        FParent->ControlInserted(*this);
    }
}

void TControl::SetBounds(int left, int top, int width, int height) {
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    FLeft = left;
    FTop = top;
    FWidth = std::max(width, 0);
    FHeight = std::max(height, 0);
    Changed(TChange::Bounds);
}

void TControl::SetVisible(bool visible) {
    if (visible == FVisible) return;
    FVisible = visible;
    // FVisible is already false here, so the search for the next tab stop passes over this control
    // and all inside it.
    if (!visible)
        if (TCustomForm* form = GetParentForm(*this)) form->FocusLeaving(*this);
    Changed(TChange::Visible);
    VisibilityChanged();
}

bool TControl::VisibleWithParents() const {
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible()) return false;
    return true;
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == FEnabled) return;
    FEnabled = enabled;
    if (!enabled)
        if (TCustomForm* form = GetParentForm(*this)) form->FocusLeaving(*this);
    Changed(TChange::Enabled);
}

void TControl::SetCaption(const AnsiString& caption) {
    if (caption == FCaption) return;
    FCaption = caption;
    Changed(TChange::Caption);
    CaptionChanged();
}

AnsiString TControl::AccessibleName() const {
    if (!FCaption.empty()) return StripHotkey(FCaption);
    // The label shows its caption as it stands, ampersands included.
    return FNamedBy ? FNamedBy->Caption() : AnsiString();
}

AnsiString TControl::AccessibleDescription() const {
    AnsiString text;
    for (const TLabel* label : FDescribers)
        if (label->VisibleWithParents() && !label->Caption().empty()) {
            if (!text.empty()) text += "\r\n";
            text += label->Caption();
        }
    return text;
}

const TFont& TControl::Font() const {
    if (FParentFont && FParent) return FParent->Font();
    return FFont;
}

void TControl::SetFont(const TFont& font) {
    // An equal font still counts while the parent's is in use, since storing it ends the
    // inheritance.
    if (!FParentFont && font == FFont) return;
    FFont = font;
    FParentFont = false;
    FontChanged();
}

void TControl::SetParentFont(bool parentFont) {
    if (parentFont == FParentFont) return;
    // Font() must run before the flag changes: it still yields the inherited font, so the control
    // keeps its look.
    if (!parentFont) FFont = Font();
    FParentFont = parentFont;
    FontChanged();
}

void TControl::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    Changed(TChange::Background);
}

void TControl::FontChanged() { Changed(TChange::Font); }

void TControl::Click() {}

void TControl::CreateHandles() {
    if (!FPeer) FPeer = CreatePeer();
}

void TControl::ScaleBy(int m, int d) {
    FLeft = MulDiv(FLeft, m, d);
    FTop = MulDiv(FTop, m, d);
    FWidth = MulDiv(FWidth, m, d);
    FHeight = MulDiv(FHeight, m, d);
    // An inherited font is scaled once, by the control that holds it.
    if (!FParentFont) FFont.Height = MulDiv(FFont.Height, m, d);
    Changed(TChange::Bounds);
    Changed(TChange::Font);
}

TWinControl::~TWinControl() {
    // Finds nothing when a form itself is dying: its TCustomForm part is gone by now, so the cast
    // in GetParentForm fails.
    if (TCustomForm* form = GetParentForm(*this)) form->Speech().Forget(*this);
    // Owned components first, while this control is still whole; then
    // children owned elsewhere lose their native side with ours.
    DestroyComponents();
    // With FParent null, a child that outlives this control will not reach into its list later.
    for (TControl* child : FControls) {
        child->FPeer.reset();
        child->FParent = nullptr;
    }
    FControls.clear();
}

void TWinControl::SetFocus(TFocusReason reason) {
    if (TCustomForm* form = GetParentForm(*this)) form->Speech().FocusMoved(this);
    if (Peer()) Peer()->SetFocus(reason);
}

bool TWinControl::Focused() const {
    // Until there is a peer, the form's own record of the focus answers.
    if (Peer()) return Peer()->Focused();
    const TCustomForm* form = GetParentForm(*this);
    return form && form->Speech().Focus() == this;
}

void TWinControl::CreateHandles() {
    TControl::CreateHandles();
    // Creation order is the stacking order: later children lie above.
    for (TControl* child : FControls) child->CreateHandles();
}

void TWinControl::ScaleBy(int m, int d) {
    TControl::ScaleBy(m, d);
    for (TControl* child : FControls) child->ScaleBy(m, d);
}

void TWinControl::VisibilityChanged() {
    for (TControl* child : FControls) child->VisibilityChanged();
}

void TWinControl::FontChanged() {
    TControl::FontChanged();
    // A child with its own font ends the descent: what inherits below it inherits from that child.
    for (TControl* child : FControls)
        if (child->ParentFont()) child->FontChanged();
}

}  // namespace platform
