// The listener's model: what platform/Speech.h says must be heard.
#include "platform/Speech.h"

#include "platform/Forms.h"

namespace platform {

namespace {

// The label naming the group the control is in, or null.
const TLabel* GroupOf(const TControl* control) {
    const auto* radio = dynamic_cast<const TRadioButton*>(control);
    return radio ? radio->GroupLabel() : nullptr;
}

bool SameGroup(const TControl* a, const TControl* b) {
    return dynamic_cast<const TRadioButton*>(a) && dynamic_cast<const TRadioButton*>(b) && a->Parent() == b->Parent();
}

}  // namespace

void TSpeech::Tell(TAnnouncement announcement) {
    if (OnAnnounce) OnAnnounce(announcement);
    if (TControlPeer* peer = announcement.Carrier->Peer()) peer->Announce(announcement);
}

void TSpeech::Heard() {
    FHeardName = FFocus ? FFocus->AccessibleName() : AnsiString();
    FHeardDescription = FFocus ? FFocus->AccessibleDescription() : AnsiString();
    const TLabel* group = GroupOf(FFocus);
    FHeardGroup = group ? group->Caption() : AnsiString();
}

void TSpeech::FocusMoved(TWinControl* control) {
    if (control == FFocus) return;
    TWinControl* from = std::exchange(FFocus, control);
    // A naming made in this step has not been heard yet: it goes on with
    // the focus (a new question moves the focus to its first answer).
    const bool naming = FArrived && FNamingGroup && FNamingGroup == from;
    FArrived = true;
    const TLabel* group = GroupOf(control);
    if (!group) {
        FNamingGroup = nullptr;
        FHeardGroup.clear();
        return;
    }
    const bool within = SameGroup(from, control);
    if (within && group->Caption() == FHeardGroup && !naming) {
        FNamingGroup = nullptr;  // an arrow: the group is no news
        return;
    }
    if (!(within && naming)) FNamingFrom = from;
    FHeardGroup = group->Caption();
    FNamingGroup = control;
    Tell({TAnnouncement::TKind::NameGroup, control, group->Caption(), FNamingFrom});
}

void TSpeech::FocusLeft() {
    if (FBoxes++ > 0) return;
    FBeforeBox = std::exchange(FFocus, nullptr);
    FNamingGroup = nullptr;
}

void TSpeech::FocusReturned() {
    if (FBoxes == 0 || --FBoxes > 0) return;
    TWinControl* back = std::exchange(FBeforeBox, nullptr);
    if (!back || FFocus) return;  // the toolkit gave it back already
    if (back->VisibleWithParents() && back->Enabled()) back->SetFocus(TFocusReason::Other);
}

void TSpeech::Idle() {
    if (!FFocus) return;
    // The focus arrived in this step: the toolkit reads it as it now is.
    if (std::exchange(FArrived, false)) {
        Heard();
        return;
    }
    if (const TLabel* group = GroupOf(FFocus); group && group->Caption() != FHeardGroup) {
        FNamingGroup = FNamingFrom = FFocus;
        Heard();
        Tell({TAnnouncement::TKind::NameGroup, FFocus, group->Caption(), FFocus});
        return;
    }
    const AnsiString name = FFocus->AccessibleName(), description = FFocus->AccessibleDescription();
    if (name == FHeardName && description == FHeardDescription) return;
    AnsiString text = name != FHeardName ? name : AnsiString();
    if (description != FHeardDescription && !description.empty()) text += (text.empty() ? "" : "\r\n") + description;
    Heard();
    Tell({TAnnouncement::TKind::Read, FFocus, text, FFocus});
}

void TSpeech::Forget(const TControl& control) {
    if (FFocus == &control) FFocus = nullptr;
    if (FBeforeBox == &control) FBeforeBox = nullptr;
    if (FNamingGroup == &control) FNamingGroup = nullptr;
    if (FNamingFrom == &control) FNamingFrom = nullptr;
}

}  // namespace platform
