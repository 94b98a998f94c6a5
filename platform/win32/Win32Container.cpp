// Notebooks and their pages: plain windows that paint their background and
// their labels and hold the windowed controls. The core shows one page and
// hides the others.
#include "Win32Peer.h"

namespace platform::win32 {

namespace {
class TContainerPeer final : public TWin32Peer {
public:
    explicit TContainerPeer(TControl& control) : TWin32Peer(control) {
        // Children clipped out: they lie above the labels painted here.
        Create(kPanelClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
        SyncAll();
    }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override {
        LRESULT result = 0;
        if (ParentMessage(msg, wp, lp, result)) return result;
        return TWin32Peer::WindowProc(msg, wp, lp);
    }
};
}  // namespace

}  // namespace platform::win32

namespace platform::backend {

std::unique_ptr<TControlPeer> CreatePeer(TNotebook& notebook) { return std::make_unique<win32::TContainerPeer>(notebook); }
std::unique_ptr<TControlPeer> CreatePeer(TPage& page) { return std::make_unique<win32::TContainerPeer>(page); }

}  // namespace platform::backend
