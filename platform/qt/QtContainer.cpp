// Notebooks and their pages: plain containers. The core shows one page and
// hides the others; the pages need nothing else from Qt.
#include "QtControlPeer.h"

namespace platform::qt {

namespace {
class TContainerPeer final : public TQtPeer {
public:
    explicit TContainerPeer(TControl& control) : TQtPeer(control, new QWidget(WidgetOf(control.Parent()))) {
        SyncAll();
    }
};
}  // namespace

std::unique_ptr<TControlPeer> CreateContainerPeer(TControl& control) {
    return std::make_unique<TContainerPeer>(control);
}

}  // namespace platform::qt
