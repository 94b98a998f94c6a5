// What a screen reader hears, decided here for every backend.
//
// A toolkit reads a control out as the focus arrives on it: its name and
// its description. What else the listener must hear is the form's to
// decide (TSpeech), and a backend only renders it with its toolkit's means:
// - the group's name (a question) as the focus enters a group of radio
//   buttons, from another control or back from outside the window, and when
//   the name changes while the focus is in the group (a new question); not
//   when the focus moves within the group (an arrow);
// - the focused control read again when its name or description changes
//   while the focus stays on it: the button that showed a new page reads
//   that page's text, an answer the new answer in its place;
// - with the focus on the form itself (nothing else could take it), the
//   texts of the page when they change: its headings, the labels that
//   describe a control or name a group (PageText);
// - nothing twice: what the focus reads as it arrives is not announced
//   again, and a control read with its group's name is not read again.
// The decisions of a step go out as it ends: a focus arrives at once (the
// toolkit reads it as soon as it has moved), a changed text once the queue
// is idle and the actions have taken the new page's captions.
#pragma once

#include <functional>
#include <utility>

#include "platform/Classes.h"

namespace platform {

class TControl;
class TCustomForm;
class TWinControl;

// One thing the listener is to hear, carried by the control with the focus.
struct TAnnouncement {
    enum class TKind {
        // The carrier is to be read out again: Text is what is new in it,
        // its new name and then its new description, one a line.
        Read,
        // The group the carrier is in is to be named now (Text), before the
        // carrier itself is read.
        NameGroup,
    };
    TKind Kind = TKind::Read;
    TWinControl* Carrier = nullptr;
    AnsiString Text;
    // NameGroup: where the focus came from. Null: from outside the window
    // (a box that closed); the carrier itself: the focus stays and the
    // group changed its name; another control of the group: the name
    // changed as the focus moved within it; any other: the focus entered
    // the group.
    TWinControl* From = nullptr;
};

class TSpeech {
public:
    explicit TSpeech(TCustomForm& form) : FForm(form) {}

    // The focus moved to control, a control of the form (the core moved it,
    // or the toolkit did and says so: TCustomForm::FocusArrived).
    void FocusMoved(TWinControl* control);
    // The focus left the window for a box of the application; Returned
    // gives it back to the control that had it.
    void FocusLeft();
    void FocusReturned();
    // The step has ended (TApplication::Idle): a changed text of the focused
    // control is announced.
    void Idle();
    // The control is going: the model forgets it.
    void Forget(const TControl& control);

    TWinControl* Focus() const { return FFocus; }
    // The control whose reading the group's name goes with: the carrier of
    // the last NameGroup, until the focus moves on without one.
    TWinControl* NamingGroup() const { return FNamingGroup; }

    // The texts on screen that speak for the form's page, one a line.
    AnsiString PageText() const;

    // Where announcements go besides the carrier's peer (tests).
    std::function<void(const TAnnouncement&)> OnAnnounce;

private:
    void Tell(TAnnouncement announcement);
    void Heard();
    TCustomForm& FForm;
    TWinControl* FFocus = nullptr;
    TWinControl* FBeforeBox = nullptr;  // the focus while a box is up
    TWinControl* FNamingGroup = nullptr;
    TWinControl* FNamingFrom = nullptr;  // where the focus came from, for that naming
    int FBoxes = 0;         // boxes up, nested
    bool FArrived = false;  // the focus arrived in this step
    // What the listener last heard of the focus and of its group.
    AnsiString FHeardName, FHeardDescription, FHeardGroup, FHeardPage;
};

}  // namespace platform
