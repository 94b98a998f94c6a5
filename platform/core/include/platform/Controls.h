// Visual controls: geometry, parent and children, visibility, fonts.
//
// A control belongs to its Owner (who deletes it) and is shown inside its
// Parent. Its native peer exists from the moment the form creates its
// handles (after loading) until the control is deleted; before that every
// property lives in the core only, so a form can be built and checked with
// no toolkit running.
//
// What a screen reader hears: a control's accessible name is its caption
// without the accelerator's ampersand; a control with no caption of its own
// is named by the label whose FocusControl it is. Its description is the
// text of the labels that describe it (TLabel::Describes) while they are on
// screen. The peer mirrors both on TChange::Accessible.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Backend.h"
#include "platform/Classes.h"
#include "platform/Graphics.h"

namespace platform {

enum TAnchorKind : std::uint8_t { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = std::uint8_t;

enum class TAlignment { taLeftJustify, taCenter };
enum class TTextLayout { tlTop, tlCenter };

class TWinControl;
class TLabel;

// The caption as read aloud: "&&" is a literal ampersand, a single one marks
// the accelerator and goes.
AnsiString StripHotkey(std::string_view caption);

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    void SetParent(TWinControl* parent);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    virtual void SetBounds(int left, int top, int width, int height);
    void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
    void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
    void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
    void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }

    // Kept as the form gives them: the window has a fixed size, so no
    // control ever follows its parent's edges.
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors anchors) { FAnchors = anchors; }

    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    // Visible, and so are all its parents.
    bool VisibleWithParents() const;
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);

    const AnsiString& Caption() const { return FCaption; }
    void SetCaption(const AnsiString& caption);
    void SetCaption(std::string_view caption) { SetCaption(AnsiString(caption)); }
    void SetCaption(const char* caption) { SetCaption(AnsiString(caption)); }

    // The font in effect: the parent's while ParentFont is on.
    const TFont& Font() const;
    void SetFont(const TFont& font);
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool parentFont);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);

    // The user clicked the control.
    virtual void Click();

    virtual AnsiString AccessibleName() const;
    // Read after the name: the captions of the describing labels on screen,
    // one a line; a radio button's is its group's.
    virtual AnsiString AccessibleDescription() const;
    // The label naming this control, or null.
    TLabel* NamedBy() const { return FNamedBy; }

    TControlPeer* Peer() const { return FPeer.get(); }
    // Creates the native side of this control (and of its children).
    virtual void CreateHandles();
    // Multiplies geometry and own fonts by m / d, for the screen's density.
    virtual void ScaleBy(int m, int d);

protected:
    friend class TWinControl;
    friend class TLabel;
    void Changed(TChange what) {
        if (FPeer) FPeer->Changed(what);
    }
    virtual void FontChanged();
    virtual void CaptionChanged() {}
    // This control or a parent was shown or hidden.
    virtual void VisibilityChanged() {}
    // The backend's peer of this kind of control: backend::CreatePeer(*this).
    virtual std::unique_ptr<TControlPeer> CreatePeer() = 0;

private:
    TWinControl* FParent = nullptr;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TAnchors FAnchors = akLeft | akTop;
    bool FVisible = true;
    bool FEnabled = true;
    AnsiString FCaption;
    TFont FFont;
    bool FParentFont = true;
    TColor FColor = clBtnFace;
    TLabel* FNamedBy = nullptr;
    std::vector<TLabel*> FDescribers;  // in the order they took this control
    std::unique_ptr<TControlPeer> FPeer;
};

class TWinControl : public TControl {
public:
    using TControl::TControl;
    ~TWinControl() override;

    int ControlCount() const { return int(FControls.size()); }
    TControl* Controls(int index) const { return FControls.at(std::size_t(index)); }

    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int order) { FTabOrder = order; }
    // Whether Tab stops here, shown and enabled (platform/Keyboard.h).
    virtual bool IsTabStop() const { return false; }

    // Gives the control the keyboard focus; its form's speech hears of it
    // first (platform/Speech.h).
    void SetFocus(TFocusReason reason);
    // Whether it holds its window's focus: as the toolkit says, or, with no
    // native side yet, as the form's speech last heard.
    bool Focused() const;

    void CreateHandles() override;
    void ScaleBy(int m, int d) override;

protected:
    void FontChanged() override;
    void VisibilityChanged() override;
    // A control has just taken this one as its parent.
    virtual void ControlInserted(TControl&) {}

private:
    friend class TControl;
    std::vector<TControl*> FControls;  // in order of insertion: the stacking order
    int FTabOrder = -1;
};

}  // namespace platform
