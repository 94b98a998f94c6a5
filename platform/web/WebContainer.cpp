// Notebooks and their pages: plain boxes. The core shows one page and
// hides the others.
#include "WebPeer.h"
#include "platform/ExtCtrls.h"

namespace platform::web {

namespace {
class TPagePeer final : public TWebPeer {
public:
    explicit TPagePeer(TPage& page) : TWebPeer(page, "div", "page") { SyncAll(); }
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
