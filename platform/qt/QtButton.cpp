// A push button. Its caption's ampersand underlines the accelerator, which
// the form's keyboard matches; a click or Space reaches the core's Click.
#include <QPushButton>

#include "QtControlPeer.h"
#include "QtFocusMark.h"
#include "QtText.h"
#include "platform/Forms.h"

namespace platform::qt {

namespace {
class TButtonPeer final : public TQtPeer {
public:
    explicit TButtonPeer(TButton& button)
        : TQtPeer(button, new TFocusMarkedButton(WidgetOf(button.Parent()))), FButton(button) {
        // Enter is the form's keyboard's to handle.
        Button()->setAutoDefault(false);
        QObject::connect(Button(), &QPushButton::clicked, [this] { Application->Dispatch([this] { FButton.Click(); }); });
        SyncAll();
    }

protected:
    void Sync(TChange what) override {
        if (what == TChange::Caption) {
            Button()->setText(ToQString(FButton.Caption()));
            // The underline stays; the key is the form's, not Qt's shortcut.
            Button()->setShortcut(QKeySequence());
        }
        if (what == TChange::Default) Button()->setDefault(FButton.Default());
    }

private:
    QPushButton* Button() const { return static_cast<QPushButton*>(Widget()); }
    TButton& FButton;
};
}  // namespace

}  // namespace platform::qt

std::unique_ptr<platform::TControlPeer> platform::backend::CreatePeer(TButton& button) {
    return std::make_unique<qt::TButtonPeer>(button);
}
