// A native radio input whose group the core keeps: the browser's own
// grouping is off (each input has a name of its own), and the core's truth
// is written back after every click.
// - A click, on the circle or on the answer's text, or Space asks the core
//   to check the button.
// - The arrows reach the core's MoveInGroup (WebKeyboard).
// - Only the group's Tab stop is in the page's tab order: Tab within the
//   window is the form's, but Tab coming in from the page (the close
//   button, the browser's controls) is the browser's, and must land there.
// Its label, when it has one, holds the input, so that the answer is read
// once, as the radio button's name; the group is named by the question
// (the label that describes it), so the button carries no description.
#include "WebApi.h"
#include "WebPeer.h"
#include "platform/StdCtrls.h"

namespace platform::web {

namespace {
class TRadioPeer final : public TWebPeer {
public:
    explicit TRadioPeer(TRadioButton& radio) : TWebPeer(radio, "input", "radio"), FRadio(radio) {
        SetAttribute("type", "radio");
        web_listen_click(Element());
        SyncAll();
        JoinLabel();
    }

    void Clicked() override {
        FRadio.UserCheck();
        // The browser checked the input itself; the core decides.
        web_set_flag(Element(), "checked", FRadio.Checked());
    }

protected:
    void Sync(TChange what) override {
        if (what == TChange::Checked) web_set_flag(Element(), "checked", FRadio.Checked());
        if (what == TChange::TabStop) SetAttribute("tabindex", FRadio.IsTabStop() ? "0" : "-1");
        if (what == TChange::Accessible) web_remove_attr(Element(), "aria-description");
    }

private:
    TRadioButton& FRadio;
};
}  // namespace

}  // namespace platform::web

std::unique_ptr<platform::TControlPeer> platform::backend::CreatePeer(TRadioButton& radio) {
    return std::make_unique<web::TRadioPeer>(radio);
}
