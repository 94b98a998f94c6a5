// Notebooks and their pages: plain boxes. The core shows one page and
// hides the others; a page that comes into view is announced.
#include "WebForm.h"
#include "platform/ExtCtrls.h"

namespace platform::web {

namespace {
class TPagePeer final : public TWebPeer {
public:
    explicit TPagePeer(TPage& page) : TWebPeer(page, "div", "page") { SyncAll(); }

protected:
    void Sync(TChange what) override {
        if (what == TChange::Visible && Control().Visible())
            if (TWebFormPeer* form = TWebFormPeer::Of(Control())) form->Announce();
    }
};
}  // namespace

}  // namespace platform::web

namespace platform::backend {

std::unique_ptr<TControlPeer> CreatePeer(TNotebook& notebook) {
    struct TNotebookPeer final : web::TWebPeer {
        explicit TNotebookPeer(TNotebook& n) : TWebPeer(n, "div", "notebook") { SyncAll(); }
    };
    return std::make_unique<TNotebookPeer>(notebook);
}
std::unique_ptr<TControlPeer> CreatePeer(TPage& page) { return std::make_unique<web::TPagePeer>(page); }

}  // namespace platform::backend
