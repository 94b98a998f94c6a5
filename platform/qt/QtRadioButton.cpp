// A radio button whose group the core keeps: Qt's own exclusivity is off,
// because an exclusive Qt group refuses to clear its checked button.
// - A click or Space asks the core to check the button.
// - The arrows are the form's keyboard's; those it leaves (with Ctrl or
//   Alt) do nothing here, where Qt would move the focus on.
// - Tab is the form's keyboard's too: Qt's own focus chain is never asked.
// - A screen reader hears the group's name (the label of the group) once,
//   as the focus enters the group or the name changes while it is there,
//   not with every arrow.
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
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (now == this) Entered(dynamic_cast<TRadioWidget*>(old));
        });
    }

    // The group's name as the core has it now.
    QString GroupName() const {
        const TLabel* label = FRadio.GroupLabel();
        return label ? ToQLines(label->Caption()) : QString();
    }

    // The name or the description changed: a new name while the focus is
    // here is news, as a new group would be.
    void AccessibleChanged() {
        if (!hasFocus() || GroupName() == FHeard) return;
        FHeard = GroupName();
        Introduce(true);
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
    // The focus came from old: from a button of this group that had heard
    // the same name, the name is no news.
    // An introduction made in the same step (a new question moves the focus
    // to the first answer at once) has not reached the reader yet: it goes
    // with the focus.
    void Entered(const TRadioWidget* old) {
        const bool heard =
            old && old != this && old->parentWidget() == parentWidget() && old->FHeard == GroupName() && !old->FFresh;
        FHeard = GroupName();
        Introduce(!heard);
    }
    // Read by the accessible object (QtAccessible.cpp) when the screen
    // reader asks what labels the button.
    void Introduce(bool introduces) {
        setProperty("platform.introducesGroup", introduces);
        if (!introduces) return;
        FFresh = true;
        QMetaObject::invokeMethod(this, [this] { FFresh = false; }, Qt::QueuedConnection);
    }

    TRadioButton& FRadio;
    QString FHeard;       // the group's name when the focus came here
    bool FFresh = false;  // introduced in the step still running
};

class TRadioPeer final : public TQtPeer {
public:
    explicit TRadioPeer(TRadioButton& radio)
        : TQtPeer(radio, new TRadioWidget(radio, WidgetOf(radio.Parent()))), FRadio(radio) {
        SyncAll();
    }

protected:
    // A new question renames the focused answer.
    bool AnnouncesNewContent() const override { return true; }

    void Sync(TChange what) override {
        auto* w = static_cast<TRadioWidget*>(Widget());
        if (what == TChange::Accessible || what == TChange::Caption) w->AccessibleChanged();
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
