// A push button: a native <button> showing its caption with the
// accelerator underlined; a click, Space, Enter or the accelerator reaches
// the core's Click.
#include "WebApi.h"
#include "WebPeer.h"
#include "WebText.h"
#include "platform/StdCtrls.h"

namespace platform::web {

namespace {
class TButtonPeer final : public TWebPeer {
public:
    explicit TButtonPeer(TButton& button) : TWebPeer(button, "button", "button"), FButton(button) {
        SetAttribute("type", "button");
        web_listen_click(Element());
        SyncAll();
    }

    void Clicked() override { FButton.Click(); }

protected:
    void Sync(TChange what) override {
        if (what == TChange::Caption) SyncCaption();
        if (what == TChange::Default) {
            // The default button wears the frame a desktop draws around it.
            if (FButton.Default())
                SetAttribute("data-default", "true");
            else
                web_remove_attr(Element(), "data-default");
        }
    }

private:
    void SyncCaption() {
        const TCaptionParts parts = ToCaptionParts(FButton.Caption());
        web_set_caption(Element(), parts.Before.c_str(), parts.Letter.c_str(), parts.After.c_str());
    }

    TButton& FButton;
};
}  // namespace

}  // namespace platform::web

std::unique_ptr<platform::TControlPeer> platform::backend::CreatePeer(TButton& button) {
    return std::make_unique<web::TButtonPeer>(button);
}
