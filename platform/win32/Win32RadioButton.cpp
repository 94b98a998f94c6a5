// A radio button whose group the core keeps: a plain BS_RADIOBUTTON, which
// never checks itself, so writing Checked false really clears it.
// - A click or Space asks the core to check the button.
// - The arrows move within the group and check (the form's keyboard).
// - WS_TABSTOP mirrors the core: only the group's Tab stop has it.
// - Taking the focus checks nothing, although the system's radio button
//   reports a click when it gets the focus unchecked.
#include "Win32Peer.h"

namespace platform::win32 {

namespace {
class TRadioPeer final : public TWin32Peer {
public:
    explicit TRadioPeer(TRadioButton& radio) : TWin32Peer(radio), FRadio(radio) {
        Create(L"BUTTON", BS_RADIOBUTTON, 0);
        SyncAll();
    }

    void Notify(WORD code) override {
        if (FTakingFocus) return;
        if (code == BN_CLICKED || code == BN_DOUBLECLICKED) Application->Dispatch([this] { FRadio.UserCheck(); });
    }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override {
        if (msg == WM_SETFOCUS) {
            FTakingFocus = true;
            const LRESULT result = TWin32Peer::WindowProc(msg, wp, lp);
            FTakingFocus = false;
            return result;
        }
        return TWin32Peer::WindowProc(msg, wp, lp);
    }

    void Sync(TChange what) override {
        if (what == TChange::Checked)
            SendMessageW(Handle(), BM_SETCHECK, FRadio.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
        if (what == TChange::TabStop) {
            const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
            SetWindowLongPtrW(Handle(), GWL_STYLE, FRadio.IsTabStop() ? style | WS_TABSTOP : style & ~LONG_PTR(WS_TABSTOP));
        }
    }

private:
    TRadioButton& FRadio;
    bool FTakingFocus = false;
};
}  // namespace

}  // namespace platform::win32

std::unique_ptr<platform::TControlPeer> platform::backend::CreatePeer(TRadioButton& radio) {
    return std::make_unique<win32::TRadioPeer>(radio);
}
