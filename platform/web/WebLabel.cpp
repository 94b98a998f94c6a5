// A label: its text in a span of its own, placed and aligned as the form
// says, smaller where the text would overflow its box at the font's size,
// and then at one size with its siblings (TLabel::TextSiblings). Only the
// form's coordinates have boxes to overflow: where the controls flow (a
// narrow screen) every text fits at its own size, and the fit is measured
// again when the page switches between the two.
// - A heading (a label drawn with a shadow) is an <h2>, under the window's title; its shadow is
//   hidden from screen readers.
// - A label that names a caption-less control is a <label> holding that
//   control's element, so a click on the text reaches the control and the
//   text is read once, as the control's name.
// - A label that labels a radio group names the group (its parent, a
//   page), by the group's aria-label: as a fieldset's legend, chromium
//   keeps the old question in the group's name beside the new one, and
//   Orca reads both.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "WebApi.h"
#include "WebPeer.h"
#include "WebText.h"
#include "platform/StdCtrls.h"

namespace platform::web {

namespace {

const char* TagOf(const TLabel& label) {
    if (label.IsHeading()) return "h2";
    if (label.FocusControl()) return "label";
    return "div";
}

class TLabelPeer final : public TWebPeer {
public:
    explicit TLabelPeer(TLabel& label)
        : TWebPeer(label, TagOf(label), "label"), FLabel(label),
          FText(web_take((KeyOf(label) + ".text").c_str(), "span", "text", Element(), this)) {
        if (!label.Name().empty()) SetAttribute("id", cp1251::ToUtf8(label.Name()));
        if (label.ShadowOf()) {
            SetAttribute("aria-hidden", "true");
            SetAttribute("data-shadow", "true");
        }
        if (TRadioButton* group = label.LabelsGroupOf())
            if ((FGroup = ElementOf(group->Parent() ? group->Parent() : label.Parent())))
                web_set_attr(FGroup, "role", "radiogroup");
        SyncAll();
        if (TWebPeer* peer = Of(label.FocusControl())) Hold(*peer);
    }

    // The control this label names has its element: it goes inside.
    void Hold(TWebPeer& peer) {
        if (&peer.Control() == FLabel.FocusControl()) peer.Nest(Element(), FLabel);
    }

    // The text drawn at the largest size that fits it and its siblings',
    // which take that size too.
    void Idle() override {
        if (!FFitPending || !FLabel.VisibleWithParents()) return;
        const std::vector<TLabelPeer*> siblings = ShownSiblings();
        int pixels = DesignedPixels();
        for (TLabelPeer* sibling : siblings) pixels = std::min(pixels, sibling->OwnFit());
        for (TLabelPeer* sibling : siblings) {
            web_fits(sibling->Element(), pixels);
            sibling->FFitPending = false;
        }
    }

    void LayoutChanged() override {
        FOwnFit = 0;
        FFitPending = true;
    }

protected:
    void Sync(TChange what) override {
        switch (what) {
            case TChange::Caption:
                web_set_text(FText, ToUtf8Lines(FLabel.Caption()).c_str());
                if (FGroup) web_set_attr(FGroup, "aria-label", ToUtf8Lines(FLabel.Caption()).c_str());
                Remeasure();
                break;
            case TChange::TextPlacement:
                SetAttribute("data-align", FLabel.Alignment() == TAlignment::taCenter ? "center" : "left");
                SetAttribute("data-layout", FLabel.Layout() == TTextLayout::tlCenter ? "center" : "top");
                SetAttribute("data-wrap", FLabel.WordWrap() ? "true" : "false");
                Remeasure();
                break;
            case TChange::Background:
                SetAttribute("data-transparent", FLabel.Transparent() ? "true" : "false");
                break;
            case TChange::Bounds:
            case TChange::Font:
            case TChange::Visible: Remeasure(); break;
            // The text is the name; a label describes others, not itself.
            case TChange::Accessible:
                web_remove_attr(Element(), "aria-label");
                web_remove_attr(Element(), "aria-description");
                break;
            default: break;
        }
    }

private:
    int DesignedPixels() const { return std::max(1, std::abs(FLabel.Font().Height)); }

    // The largest size, from the font's own down, at which the text fits
    // its box in the page's present layout; measured once for each text,
    // font, box and layout, and asked only while the label is shown (a
    // hidden element has no size to overflow).
    int OwnFit() {
        if (!FOwnFit)
            FOwnFit = FittingPixelSize(DesignedPixels(), [this](int px) { return web_fits(Element(), px); });
        return FOwnFit;
    }

    // The siblings on screen, this label among them.
    std::vector<TLabelPeer*> ShownSiblings() const {
        std::vector<TLabelPeer*> shown;
        for (const TLabel* sibling : FLabel.TextSiblings())
            if (auto* peer = dynamic_cast<TLabelPeer*>(Of(sibling)); peer && sibling->VisibleWithParents())
                shown.push_back(peer);
        return shown;
    }

    // The text, font, box or visibility changed: the label is measured
    // again, and the size it shares with its siblings may change for them
    // too.
    void Remeasure() {
        FOwnFit = 0;
        FFitPending = true;
        for (const TLabel* sibling : FLabel.TextSiblings())
            if (auto* peer = dynamic_cast<TLabelPeer*>(Of(sibling))) peer->FFitPending = true;
    }

    TLabel& FLabel;
    int FGroup = 0;  // the group of radio buttons it names
    int FText;
    int FOwnFit = 0;  // 0 until measured
    bool FFitPending = true;
};

}  // namespace

void TWebPeer::JoinLabel() {
    if (const TLabel* label = FControl.NamedBy())
        if (auto* peer = dynamic_cast<TLabelPeer*>(Of(label))) peer->Hold(*this);
}

}  // namespace platform::web

std::unique_ptr<platform::TControlPeer> platform::backend::CreatePeer(TLabel& label) {
    return std::make_unique<platform::web::TLabelPeer>(label);
}
