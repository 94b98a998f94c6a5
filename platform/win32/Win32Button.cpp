// A push button. The caption's ampersand underlines its accelerator (the
// form's keyboard matches it); a click or Space reaches the core's Click.
// The form's default button wears the default frame.
#include "Win32Peer.h"

namespace platform::win32 {

namespace {
class TButtonPeer final : public TWin32Peer {
public:
    explicit TButtonPeer(TButton& button) : TWin32Peer(button), FButton(button) {
        Create(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0);
        SyncAll();
    }

    void Notify(WORD code) override {
        if (code == BN_CLICKED) Application->Dispatch([this] { FButton.Click(); });
    }

protected:
    void Sync(TChange what) override {
        if (what == TChange::Default)
            SendMessageW(Handle(), BM_SETSTYLE, FButton.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }

private:
    TButton& FButton;
};
}  // namespace

}  // namespace platform::win32

std::unique_ptr<platform::TControlPeer> platform::backend::CreatePeer(TButton& button) {
    return std::make_unique<win32::TButtonPeer>(button);
}
