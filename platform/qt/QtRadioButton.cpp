// A radio button whose group the core keeps: Qt's own exclusivity is off,
// because an exclusive Qt group refuses to clear its checked button.
// - A click or Space asks the core to check the button.
// - The arrows are the form's keyboard's; those it leaves (with Ctrl or
//   Alt) do nothing here, where Qt would move the focus on.
// - Tab is the form's keyboard's too: Qt's own focus chain is never asked.
// - A screen reader hears the group's name (the label of the group) where
//   the core names the group (QtAccessible.cpp).
#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "QtControlPeer.h"
#include "QtText.h"
#include "platform/Forms.h"

namespace platform::qt {

namespace {

class TRadioWidget : public QRadioButton {
public:
    TRadioWidget(TRadioButton& radio, QWidget* parent) : QRadioButton(parent), FRadio(radio) {
        setAutoExclusive(false);
    }

protected:
    // The circle alone, in the state the style gives it (focus included):
    // the focus frame, which a caption-less button would draw around the
    // circle, is the label's to draw around the answer's text.
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
        painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
    }

    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up:
            case Qt::Key_Right:
            case Qt::Key_Down: event->ignore(); return;
            default: QRadioButton::keyPressEvent(event);
        }
    }

    // Qt would toggle the state itself; the core decides and tells the peer.
    void nextCheckState() override {
        Application->Dispatch([this] { FRadio.UserCheck(); });
    }

private:
    TRadioButton& FRadio;
};

class TRadioPeer final : public TQtPeer {
public:
    explicit TRadioPeer(TRadioButton& radio)
        : TQtPeer(radio, new TRadioWidget(radio, WidgetOf(radio.Parent()))), FRadio(radio) {
        SyncAll();
    }

protected:
    void Sync(TChange what) override {
        auto* w = static_cast<TRadioWidget*>(Widget());
        if (what == TChange::Checked) w->setChecked(FRadio.Checked());
    }

private:
    TRadioButton& FRadio;
};

}  // namespace

}  // namespace platform::qt

std::unique_ptr<platform::TControlPeer> platform::backend::CreatePeer(TRadioButton& radio) {
    return std::make_unique<qt::TRadioPeer>(radio);
}
