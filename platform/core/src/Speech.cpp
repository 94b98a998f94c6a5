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

// The labels that speak for a page: not a shadow, not the name of one
// control, but a heading, a description or a group's name.
void AddPageText(const TControl& control, AnsiString& text) {
    if (!control.Visible()) return;
    if (const auto* label = dynamic_cast<const TLabel*>(&control)) {
        if (!label->ShadowOf() && !label->FocusControl() && !label->Caption().empty() &&
            (label->IsHeading() || label->Describes() || label->LabelsGroupOf()))
            text += (text.empty() ? "" : "\r\n") + label->Caption();
        return;
    }
    if (const auto* parent = dynamic_cast<const TWinControl*>(&control))
        for (int i = 0; i < parent->ControlCount(); ++i) AddPageText(*parent->Controls(i), text);
}

// The form itself, or a container: it has no reading of its own, the
// page's texts speak for it.
bool CarriesPage(const TWinControl* control) {
    return control && !control->IsTabStop() && !dynamic_cast<const TRadioButton*>(control);
}

}  // namespace

void TSpeech::Tell(TAnnouncement announcement) {
    if (OnAnnounce) OnAnnounce(announcement);
    if (TControlPeer* peer = announcement.Carrier->Peer()) peer->Announce(announcement);
}

AnsiString TSpeech::PageText() const {
    AnsiString text;
    AddPageText(FForm, text);
    return text;
}

void TSpeech::Heard() {
    FHeardName = FFocus ? FFocus->AccessibleName() : AnsiString();
    FHeardDescription = FFocus ? FFocus->AccessibleDescription() : AnsiString();
    FHeardPage = CarriesPage(FFocus) ? PageText() : AnsiString();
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
    if (CarriesPage(FFocus)) {
        const AnsiString page = PageText();
        if (page == FHeardPage) return;
        Heard();
        Tell({TAnnouncement::TKind::Read, FFocus, page, FFocus});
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
