// Labels, push buttons and radio buttons.
#pragma once

#include "platform/ActnList.h"
#include "platform/Controls.h"

namespace platform {

class TRadioButton;

// Text drawn by its parent: transparent labels let what lies below show
// through, which the shadowed headings rely on.
//
// A label can speak for controls that carry no caption: its caption is the
// accessible name of its FocusControl, the name of the radio group of its
// LabelsGroupOf (read once as the focus enters the group, not with every
// button), and a part of the description of the control it Describes while
// it is on screen. All follow the caption as it changes.
//
// A shadow (ShadowOf) draws another label's text once more, offset, below
// it: a screen reader never hears it, and the label it shadows is a heading.
//
// To the mouse a label is nothing, except where its FocusControl is a radio
// button: then it is that button's caption, and a click on it chooses the
// button and gives it the focus, as a click on the button's own text would.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);
    ~TLabel() override;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment a);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout l);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool w);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool t);

    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* control);
    TRadioButton* LabelsGroupOf() const { return FGroupOf; }
    void SetLabelsGroupOf(TRadioButton* radio);
    TControl* Describes() const { return FDescribes; }
    void SetDescribes(TControl* control);

    // Whether a click on the label reaches its FocusControl (see above).
    bool TakesClicks() const;

    // The labels of this one's role, itself among them: on its parent, alike
    // in font (its colour aside), box and the way the text sits in it, like
    // the answers of a question or a heading and its shadow. Where one's
    // text must be drawn smaller to fit, they all take that size, so that
    // texts side by side do not differ.
    std::vector<TLabel*> TextSiblings() const;
    void Click() override;

    TLabel* ShadowOf() const { return FShadowOf; }
    void SetShadowOf(TLabel* front);
    // Drawn with a shadow: a heading, to a screen reader.
    bool IsHeading() const { return FShadow != nullptr; }

protected:
    void CaptionChanged() override;
    void VisibilityChanged() override;
    std::unique_ptr<TControlPeer> CreatePeer() override { return backend::CreatePeer(*this); }

private:
    friend class TControl;
    friend class TRadioButton;
    void TellGroup();
    TWinControl* FFocusControl = nullptr;
    TRadioButton* FGroupOf = nullptr;
    TControl* FDescribes = nullptr;
    TLabel* FShadowOf = nullptr;  // the label this one shadows
    TLabel* FShadow = nullptr;    // the label that shadows this one
    TAlignment FAlignment = TAlignment::taLeftJustify;
    TTextLayout FLayout = TTextLayout::tlTop;
    bool FWordWrap = false;
    bool FTransparent = false;
};

// A push button. Linked to an action it shows the action's caption and
// availability, and a click executes the action. The form's Default button
// is pressed by Enter. Right after its form switched pages a click does
// nothing (TCustomForm::PageJustChanged).
class TButton : public TWinControl, private TActionClient {
public:
    using TWinControl::TWinControl;
    ~TButton() override;

    TAction* Action() const { return FAction; }
    void SetAction(TAction* action);
    bool Default() const { return FDefault; }
    void SetDefault(bool d);

    // Executes the action, if any.
    void Click() override;
    bool IsTabStop() const override { return true; }

protected:
    std::unique_ptr<TControlPeer> CreatePeer() override { return backend::CreatePeer(*this); }

private:
    void ActionChanged(TAction& action) override;
    void ActionDestroyed(TAction& action) override;
    TAction* FAction = nullptr;
    bool FDefault = false;
};

// A radio button. The radio buttons of one parent form a group:
// - checking one clears the others;
// - writing Checked false clears a checked button, leaving none checked;
// - the group is one Tab stop: the checked button, or the first in tab
//   order while none is checked (IsTabStop); the focus, when it is in the
//   group, moves with it;
// - the arrow keys move to the next or previous button and check it
//   (MoveInGroup); Space checks the focused one.
class TRadioButton : public TWinControl {
public:
    using TWinControl::TWinControl;
    ~TRadioButton() override;

    bool Checked() const { return FChecked; }
    void SetChecked(bool checked);
    bool IsTabStop() const override;

    // The user checked this button (click, Space or arrow).
    void UserCheck();
    // The user pressed an arrow: step is +1 or -1 in tab order.
    void MoveInGroup(int step);

    std::vector<TRadioButton*> Group() const;
    // The label that names the group, or null.
    TLabel* GroupLabel() const;

protected:
    std::unique_ptr<TControlPeer> CreatePeer() override { return backend::CreatePeer(*this); }

private:
    friend class TLabel;
    void GroupChanged();
    TLabel* FGroupLabel = nullptr;
    bool FChecked = false;
};

// The label naming the radio group that parent holds, or null.
TLabel* GroupLabelIn(const TWinControl& parent);

}  // namespace platform
