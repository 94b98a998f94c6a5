// The form's keyboard on Qt: key presses turned into the core's
// (platform/Keyboard.h) before the widget sees them; what the form takes
// goes no further. One filter for the application, on every widget of ours.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "QtControlPeer.h"
#include "platform/Cp1251.h"
#include "platform/Forms.h"

namespace platform::qt {

namespace {

TKeyCode KeyCode(int key) {
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return TKeyCode::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return TKeyCode::Enter;
        case Qt::Key_Left: return TKeyCode::Left;
        case Qt::Key_Up: return TKeyCode::Up;
        case Qt::Key_Right: return TKeyCode::Right;
        case Qt::Key_Down: return TKeyCode::Down;
        default: return TKeyCode::Other;
    }
}

// The character a key typed, in code page 1251; 0 for none. With Alt held
// the text may be empty: the key's code is then the letter.
char Typed(const QKeyEvent& event) {
    const QString text = event.text();
    const char32_t cp = !text.isEmpty() ? char32_t(text.at(0).unicode())
                        : event.key() > 0 && event.key() < 0x10000 ? char32_t(event.key())
                                                                   : 0;
    const auto byte = cp1251::FromUnicode(cp);
    return cp && byte ? static_cast<char>(*byte) : 0;
}

TKeyPress Translate(const QKeyEvent& event, bool repeat) {
    TKeyPress press;
    press.Key = KeyCode(event.key());
    press.Shift = event.key() == Qt::Key_Backtab || (event.modifiers() & Qt::ShiftModifier);
    press.Ctrl = event.modifiers() & Qt::ControlModifier;
    press.Alt = event.modifiers() & Qt::AltModifier;
    press.Repeat = repeat;
    if (press.Key == TKeyCode::Other && press.Alt) {
        press.Char = Typed(event);
        if (press.Char) press.Key = TKeyCode::Char;
    }
    return press;
}

class TKeyFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease) {
            const auto& release = *static_cast<QKeyEvent*>(event);
            FReleasedKey = release.nativeScanCode();
            FReleasedAt = release.timestamp();
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        // A key the control leaves travels on to its parents, and the form
        // is asked again: what it left for the control it leaves for them.
        TControl* control = TQtPeer::ControlOf(qobject_cast<QWidget*>(watched));
        TCustomForm* form = control ? GetParentForm(*control) : nullptr;
        if (!form) return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        const TKeyPress press = Translate(key, key.isAutoRepeat() || RepeatedByServer(key));
        return press.Key != TKeyCode::Other && form->KeyDown(*control, press);
    }

private:
    // An X server sends the auto-repeat of a held key as its release and a
    // new press, both at the same server time. Qt pairs them only when the
    // press has reached its queue by the time it reads the release; on a
    // busy machine it may not have, and the two arrive as a release and a
    // fresh press. However late they are read, their time tells: a key
    // pressed in the very millisecond it was released never went up. (A
    // synthetic event has no scan code, and a person needs longer.)
    bool RepeatedByServer(const QKeyEvent& press) const {
        return press.nativeScanCode() != 0 && press.nativeScanCode() == FReleasedKey &&
               press.timestamp() == FReleasedAt;
    }

    quint32 FReleasedKey = 0;
    quint64 FReleasedAt = 0;
};

}  // namespace

void WatchKeys(QWidget& widget) {
    static QPointer<TKeyFilter> filter;
    if (!filter) filter = new TKeyFilter(qApp);
    widget.installEventFilter(filter);
}

}  // namespace platform::qt
