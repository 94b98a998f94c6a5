// The form's keyboard on Qt: key presses turned into the core's
// (platform/Keyboard.h) before the widget sees them; what the form takes
// goes no further. One filter for the application, on every widget of ours.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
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

// The letter a key carries on the Russian layout, from its place on the
// keyboard: the XKB key code, which Qt gives as the native scan code under
// X11 and Wayland alike; 0 for another key.
char RussianLetter(quint32 scanCode) {
    struct TRow {
        quint32 First;
        std::string_view Letters;
    };
    static const TRow rows[] = {{24, "йцукенгшщзхъ"_cp1251}, {38, "фывапролджэё"_cp1251}, {52, "ячсмитьбю"_cp1251}};
    for (const TRow& row : rows)
        if (scanCode >= row.First && scanCode < row.First + row.Letters.size()) return row.Letters[scanCode - row.First];
    return 0;
}

}  // namespace

TKeyPress Translate(const QKeyEvent& event) {
    TKeyPress press;
    press.Key = KeyCode(event.key());
    press.Shift = event.key() == Qt::Key_Backtab || (event.modifiers() & Qt::ShiftModifier);
    press.Ctrl = event.modifiers() & Qt::ControlModifier;
    press.Alt = event.modifiers() & Qt::AltModifier;
    press.Repeat = event.isAutoRepeat();
    if (press.Key == TKeyCode::Other) {
        press.Char = Typed(event);
        press.RussianLetter = RussianLetter(event.nativeScanCode());
        if (press.Char || press.RussianLetter) press.Key = TKeyCode::Char;
    }
    return press;
}

namespace {

class TKeyFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        // A key the control leaves travels on to its parents, and the form
        // is asked again: what it left for the control it leaves for them.
        TControl* control = TQtPeer::ControlOf(qobject_cast<QWidget*>(watched));
        TCustomForm* form = control ? GetParentForm(*control) : nullptr;
        if (!form) return false;
        const TKeyPress press = Translate(*static_cast<QKeyEvent*>(event));
        return press.Key != TKeyCode::Other && form->KeyDown(*control, press);
    }
};

// A box's buttons answer to their letters with Alt or without, as Qt's
// own box does by the character typed; here by the key's Russian letter
// too, while another layout is active.
class TBoxLetters final : public QObject {
public:
    explicit TBoxLetters(QMessageBox& box) : QObject(&box), FBox(box) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const TKeyPress press = Translate(*static_cast<QKeyEvent*>(event));
        if (press.Ctrl) return false;
        for (QAbstractButton* button : FBox.buttons())
            if (IsAccelerator(cp1251::FromUtf8(button->text().toStdString()).value_or(AnsiString()), press)) {
                button->click();
                return true;
            }
        return false;
    }

private:
    QMessageBox& FBox;
};

}  // namespace

void WatchBoxLetters(QMessageBox& box) {
    auto* letters = new TBoxLetters(box);
    box.installEventFilter(letters);
    for (QAbstractButton* button : box.buttons()) button->installEventFilter(letters);
}

void WatchKeys(QWidget& widget) {
    static QPointer<TKeyFilter> filter;
    if (!filter) filter = new TKeyFilter(qApp);
    widget.installEventFilter(filter);
}

}  // namespace platform::qt
