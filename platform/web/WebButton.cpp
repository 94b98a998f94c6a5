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
    // "&&" shows one ampersand; the letter after a single one is underlined.
    void SyncCaption() {
        const AnsiString& caption = FButton.Caption();
        AnsiString before, letter, after;
        AnsiString* part = &before;
        for (std::size_t i = 0; i < caption.size(); ++i) {
            if (caption[i] == '&' && i + 1 < caption.size()) {
                if (caption[i + 1] == '&') {
                    *part += '&';
                    ++i;
                    continue;
                }
                if (part == &before) {
                    letter = caption.substr(i + 1, 1);
                    part = &after;
                    ++i;
                    continue;
                }
            }
            *part += caption[i];
        }
        web_set_caption(Element(), ToUtf8Lines(before).c_str(), ToUtf8Lines(letter).c_str(),
                        ToUtf8Lines(after).c_str());
    }

    TButton& FButton;
};
}  // namespace

}  // namespace platform::web

std::unique_ptr<platform::TControlPeer> platform::backend::CreatePeer(TButton& button) {
    return std::make_unique<web::TButtonPeer>(button);
}
