// A push button. Its caption's ampersand gives Qt's Alt accelerator; a
// click, Space or the accelerator reaches the core's Click.
#include <QKeyEvent>
#include <QPushButton>

#include "QtControlPeer.h"
#include "QtText.h"
#include "platform/Forms.h"

namespace platform::qt {

namespace {
// Qt's default button clicks on every Enter it gets, the auto-repeats of a
// held key too; here they do nothing.
class TPushWidget final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->isAutoRepeat()) return;
        QPushButton::keyPressEvent(event);
    }
};

class TButtonPeer final : public TQtPeer {
public:
    explicit TButtonPeer(TButton& button)
        : TQtPeer(button, new TPushWidget(WidgetOf(button.Parent()))), FButton(button) {
        // Enter is the form's to handle, for the default button.
        Button()->setAutoDefault(false);
        QObject::connect(Button(), &QPushButton::clicked, [this] { Application->Dispatch([this] { FButton.Click(); }); });
        SyncAll();
    }

protected:
    // A new page renames and redescribes the button that showed it: with
    // the focus still here (a click, Space), that is the page to be read.
    bool AnnouncesNewContent() const override { return true; }

    void Sync(TChange what) override {
        if (what == TChange::Caption) Button()->setText(ToQString(FButton.Caption()));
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
