// Notebooks and their pages: plain containers. The core shows one page and
// hides the others; the pages need nothing else from Qt.
#include "QtControlPeer.h"
#include "platform/ExtCtrls.h"

namespace platform::qt {

namespace {
class TContainerPeer final : public TQtPeer {
public:
    explicit TContainerPeer(TControl& control) : TQtPeer(control, new QWidget(WidgetOf(control.Parent()))) {
        SyncAll();
    }
};
}  // namespace

}  // namespace platform::qt

namespace platform::backend {

std::unique_ptr<TControlPeer> CreatePeer(TNotebook& notebook) { return std::make_unique<qt::TContainerPeer>(notebook); }
std::unique_ptr<TControlPeer> CreatePeer(TPage& page) { return std::make_unique<qt::TContainerPeer>(page); }

}  // namespace platform::backend
