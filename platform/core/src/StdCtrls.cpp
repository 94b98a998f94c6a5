/*
 * Holds the logic of labels, push buttons and radio buttons that does not depend on how they are
 * drawn. A label can name a control, describe one, name a radio group or shadow another label, and
 * each link is stored at both ends, so setters and destructors must keep the two ends in step.
 * Radio buttons store no group object: the group is worked out from the parent's children on each
 * call. State changes are reported through Changed, with a TChange that says what kind of thing is
 * different.
 */
#include "platform/StdCtrls.h"

#include <algorithm>

#include "platform/Forms.h"

namespace platform {

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) {}

// The setters called with null clear the pointers other controls hold to this label. The link from
// its own shadow runs the other way, so it is cut by hand; otherwise the shadow would keep a
// pointer to a destroyed label.
TLabel::~TLabel() {
    SetFocusControl(nullptr);
    SetLabelsGroupOf(nullptr);
    SetDescribes(nullptr);
    SetShadowOf(nullptr);
    if (FShadow) FShadow->FShadowOf = nullptr;
}

// A control may have several describing labels, so there is no "already" check here as there is
// for names and shadows. The early return keeps a label from being listed twice.
void TLabel::SetDescribes(TControl* control) {
    if (control == FDescribes) return;
    if (FDescribes) {
        std::erase(FDescribes->FDescribers, this);
        FDescribes->Changed(TChange::Accessible);
    }
    FDescribes = control;
    if (FDescribes) {
        FDescribes->FDescribers.push_back(this);
        FDescribes->Changed(TChange::Accessible);
    }
}

void TLabel::SetShadowOf(TLabel* front) {
    if (front == FShadowOf) return;
    if (front == this) throw EInvalidOperation("label " + Name() + " cannot shadow itself");
    // Both checks come before any pointer is touched, so a throw leaves the old links whole. A
    // label has at most one shadow.
    if (front && front->FShadow)
        throw EInvalidOperation("label " + front->Name() + " is shadowed by label " + front->FShadow->Name() +
                                " already");
    if (FShadowOf) {
        FShadowOf->FShadow = nullptr;
        FShadowOf->Changed(TChange::Accessible);
    }
    FShadowOf = front;
    Changed(TChange::Accessible);
    if (FShadowOf) {
        FShadowOf->FShadow = this;
        FShadowOf->Changed(TChange::Accessible);
    }
}

void TLabel::VisibilityChanged() {
    if (FDescribes) FDescribes->Changed(TChange::Accessible);
}

void TLabel::SetFocusControl(TWinControl* control) {
    if (control == FFocusControl) return;
    // The early return above has ruled out this label, so a name found here belongs to another
    // one. The old link is still intact when this throws.
    if (control && control->FNamedBy)
        throw EInvalidOperation("control " + control->Name() + " is named by label " + control->FNamedBy->Name() +
                                " already");
    if (FFocusControl) {
        FFocusControl->FNamedBy = nullptr;
        FFocusControl->Changed(TChange::Accessible);
    }
    FFocusControl = control;
    if (FFocusControl) {
        FFocusControl->FNamedBy = this;
        FFocusControl->Changed(TChange::Accessible);
    }
}

void TLabel::SetLabelsGroupOf(TRadioButton* radio) {
    if (radio == FGroupOf) return;
    // GroupLabel looks through the whole group, so a label attached to any sibling of the radio
    // button counts as taken, not just one on the button itself.
    if (radio && radio->GroupLabel())
        throw EInvalidOperation("the group of " + radio->Name() + " is labelled by label " +
                                radio->GroupLabel()->Name() + " already");
    TellGroup();
    if (FGroupOf) FGroupOf->FGroupLabel = nullptr;
    FGroupOf = radio;
    if (FGroupOf) FGroupOf->FGroupLabel = this;
    TellGroup();
}

// The caption is also the text of whatever this label names or describes, so those controls must
// hear of the change too.
void TLabel::CaptionChanged() {
    if (FFocusControl) FFocusControl->Changed(TChange::Accessible);
    if (FDescribes) FDescribes->Changed(TChange::Accessible);
    TellGroup();
}

// The group's name is its buttons' and their parent's, which holds them.
void TLabel::TellGroup() {
    if (!FGroupOf) return;
    for (TRadioButton* rb : FGroupOf->Group()) rb->Changed(TChange::Accessible);
    if (TWinControl* parent = FGroupOf->Parent()) parent->Changed(TChange::Accessible);
}

bool TLabel::TakesClicks() const { return dynamic_cast<const TRadioButton*>(FFocusControl) != nullptr; }

// Finds the labels under the same parent that match in font, size and text placement; captions are
// not compared. The result includes this label, and without a parent it is the only entry.
std::vector<TLabel*> TLabel::TextSiblings() const {
    const auto alike = [this](const TLabel& other) {
        const TFont &a = Font(), &b = other.Font();
        return a.Name == b.Name && a.Height == b.Height && a.Style == b.Style && a.Charset == b.Charset &&
               Width() == other.Width() && Height() == other.Height() && FAlignment == other.FAlignment &&
               FLayout == other.FLayout && FWordWrap == other.FWordWrap;
    };
    if (!Parent()) return {const_cast<TLabel*>(this)};
    std::vector<TLabel*> siblings;
    for (int i = 0; i < Parent()->ControlCount(); ++i)
        if (auto* label = dynamic_cast<TLabel*>(Parent()->Controls(i)); label && alike(*label))
            siblings.push_back(label);
    return siblings;
}

void TLabel::Click() {
    auto* radio = dynamic_cast<TRadioButton*>(FFocusControl);
    if (!radio || !Visible() || !radio->Enabled() || !radio->Visible()) return;
    // As on the button itself: the focus comes with the press, the choice
    // with the click.
    radio->SetFocus(TFocusReason::Other);
    radio->UserCheck();
}

void TLabel::SetAlignment(TAlignment a) {
    if (a == FAlignment) return;
    FAlignment = a;
    Changed(TChange::TextPlacement);
}

void TLabel::SetLayout(TTextLayout l) {
    if (l == FLayout) return;
    FLayout = l;
    Changed(TChange::TextPlacement);
}

void TLabel::SetWordWrap(bool w) {
    if (w == FWordWrap) return;
    FWordWrap = w;
    Changed(TChange::TextPlacement);
}

void TLabel::SetTransparent(bool t) {
    if (t == FTransparent) return;
    FTransparent = t;
    Changed(TChange::Background);
}

TButton::~TButton() {
    if (FAction) FAction->RemoveClient(*this);
}

// The old action drops the button before the new one registers it. Caption and enabled state are
// taken over at once, without waiting for the action's next change; setting null leaves both as
// they were.
void TButton::SetAction(TAction* action) {
    if (action == FAction) return;
    if (FAction) FAction->RemoveClient(*this);
    FAction = action;
    if (FAction) {
        FAction->AddClient(*this);
        ActionChanged(*FAction);
    }
}

void TButton::SetDefault(bool d) {
    if (d == FDefault) return;
    FDefault = d;
    Changed(TChange::Default);
}

void TButton::Click() {
    if (const TCustomForm* form = GetParentForm(*this); form && form->PageJustChanged()) return;
    if (FAction) FAction->Execute();
}

void TButton::ActionChanged(TAction& action) {
    SetCaption(action.Caption());
    SetEnabled(action.Enabled());
}

void TButton::ActionDestroyed(TAction& action) {
    if (FAction == &action) FAction = nullptr;
}

// The group is every radio button under the same parent, in tab order. The stable sort leaves
// buttons with equal TabOrder in child order. A button without a parent is a group of one.
std::vector<TRadioButton*> TRadioButton::Group() const {
    std::vector<TRadioButton*> group;
    if (!Parent()) return {const_cast<TRadioButton*>(this)};
    for (int i = 0; i < Parent()->ControlCount(); ++i)
        if (auto* rb = dynamic_cast<TRadioButton*>(Parent()->Controls(i))) group.push_back(rb);
    std::stable_sort(group.begin(), group.end(),
                     [](const TRadioButton* a, const TRadioButton* b) { return a->TabOrder() < b->TabOrder(); });
    return group;
}

TRadioButton::~TRadioButton() {
    if (FGroupLabel) FGroupLabel->FGroupOf = nullptr;
}

TLabel* TRadioButton::GroupLabel() const {
    for (const TRadioButton* rb : Group())
        if (rb->FGroupLabel) return rb->FGroupLabel;
    return nullptr;
}

// The first radio button found is enough, since its GroupLabel searches all its siblings.
TLabel* GroupLabelIn(const TWinControl& parent) {
    for (int i = 0; i < parent.ControlCount(); ++i)
        if (auto* rb = dynamic_cast<const TRadioButton*>(parent.Controls(i))) return rb->GroupLabel();
    return nullptr;
}

// The checked button is the group's Tab stop; with none checked, the first in tab order stands in,
// so the group can still be reached by Tab.
bool TRadioButton::IsTabStop() const {
    if (FChecked) return true;
    const auto group = Group();
    const bool anyChecked = std::any_of(group.begin(), group.end(), [](auto* rb) { return rb->FChecked; });
    return !anyChecked && !group.empty() && group.front() == this;
}

void TRadioButton::SetChecked(bool checked) {
    if (checked == FChecked) return;
    FChecked = checked;
    Changed(TChange::Checked);
    if (checked)
        for (TRadioButton* rb : Group())
            if (rb != this && rb->FChecked) {
                // The flag is written directly, not through SetChecked, so GroupChanged runs once,
                // after the whole group has settled.
                rb->FChecked = false;
                rb->Changed(TChange::Checked);
            }
    GroupChanged();
}

void TRadioButton::GroupChanged() {
    const auto group = Group();
    for (TRadioButton* rb : group) rb->Changed(TChange::TabStop);
    // The focus goes with the group's Tab stop: a button whose check was
    // cleared (a new question) would otherwise keep it, and Space would
    // choose an answer the user never saw focused.
    const auto focused = std::find_if(group.begin(), group.end(),
                                      [](const TRadioButton* rb) { return rb->Focused(); });
    // Nothing moves when the focus is outside the group or already on its Tab stop.
    if (focused == group.end() || (*focused)->IsTabStop()) return;
    for (TRadioButton* rb : group)
        if (rb->IsTabStop()) {
            rb->SetFocus(TFocusReason::Other);
            return;
        }
}

// A user's choice can only check a button, never clear it; clearing comes from checking another or
// from SetChecked(false).
void TRadioButton::UserCheck() {
    if (!Enabled()) return;
    SetChecked(true);
}

void TRadioButton::MoveInGroup(int step) {
    const auto group = Group();
    const auto it = std::find(group.begin(), group.end(), this);
    if (it == group.end()) return;
    const int n = int(group.size());
    int i = int(it - group.begin());
    // Skip disabled buttons; stop after one round.
    for (int k = 0; k < n; ++k) {
        // Adding n before the second remainder keeps the index in range for negative steps: with n
        // = 3, i = 0 and step = -1, (-1 + 3) % 3 gives 2, the last button.
        i = ((i + step) % n + n) % n;
        TRadioButton* next = group[std::size_t(i)];
        if (next->Enabled() && next->Visible()) {
            next->UserCheck();
            next->SetFocus(TFocusReason::Arrow);
            return;
        }
    }
}

}  // namespace platform
