// The test driver on Qt: QTest events on the real widgets.
#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdio>

#include "Driver.h"
#include "WidgetOf.h"
#include "platform/Cp1251.h"

namespace testing_support {

namespace {

using namespace platform;

std::string Ansi(const QString& s) {
    return cp1251::FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()), std::size_t(s.size())));
}

class TQtDriver final : public TDriver {
public:
    TQtDriver() {
        Application->Initialize();
        FOffscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
        FPreviousHandler = qInstallMessageHandler(FilterPlatformNoise);
        QObject::connect(&FBoxTimer, &QTimer::timeout, [this] { AnswerOpenBoxes(); });
        FBoxTimer.setInterval(10);
        // No echo time after a change of page unless a test sets one: the
        // driver does not wait between steps.
        SetDoubleClickTime(0);
    }

    void SetDoubleClickTime(int ms) override { QGuiApplication::styleHints()->setMouseDoubleClickInterval(ms); }

    void ProcessEvents() override {
        QCoreApplication::processEvents();
        // Wait once, so the loop passes its idle point (where the actions
        // update). Offscreen, everything has happened by then: woken
        // beforehand, the loop returns at once. A display server's answers
        // (focus, exposure) come over the wire: a few milliseconds for them.
        if (FOffscreen) {
            QAbstractEventDispatcher::instance()->wakeUp();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        } else {
            QEventLoop loop;
            QTimer::singleShot(5, &loop, &QEventLoop::quit);
            loop.exec();
        }
        QCoreApplication::processEvents();
    }

    void Wait(int ms) override {
        QTest::qWait(ms);
        ProcessEvents();
    }

    void Click(TControl& control) override {
        QWidget* w = WidgetOf(control);
        if (!w->isVisible() || Blocked(w)) return;
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        ProcessEvents();
    }

    void ClickText(TLabel& control) override {
        auto* label = qobject_cast<QLabel*>(WidgetOf(control));
        if (!label || !label->isVisible() || Blocked(label)) return;
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QPoint middle = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text()).center();
        // Sent to the window, which finds the widget under the point itself.
        QWindow* window = label->window()->windowHandle();
        const QPoint at = label->mapTo(label->window(), middle);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
        ProcessEvents();
    }

    void DoubleClick(TControl& control) override {
        QWidget* w = WidgetOf(control);
        if (!w->isVisible() || Blocked(w)) return;
        // What a window system delivers: press, release, the second press
        // as a double click, release.
        const QPoint at = w->rect().center();
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
        ProcessEvents();
    }

    void HoldKey(TKey key, int repeats, int msBetween) override {
        QWidget* target = Target();
        if (!target) return;
        const Qt::Key k = QtKey(key);
        for (int i = 0; i <= repeats && Target(); ++i) {
            if (i > 0) Wait(msBetween);
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, QString(), /*autorep=*/i > 0);
            QApplication::sendEvent(Target(), &press);
            ProcessEvents();
        }
        if (QWidget* now = Target()) {
            QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
            QApplication::sendEvent(now, &release);
        }
        ProcessEvents();
    }

    void Press(TKey key) override {
        QWidget* target = Target();
        if (!target) return;
        QTest::keyClick(target, QtKey(key), key == TKey::BackTab ? Qt::ShiftModifier : Qt::NoModifier);
        ProcessEvents();
    }

    void PressHolding(THeld held, TKey key) override {
        QWidget* target = Target();
        if (!target) return;
        QTest::keyClick(target, QtKey(key), held == THeld::Ctrl ? Qt::ControlModifier : Qt::AltModifier);
        ProcessEvents();
    }

    static Qt::Key QtKey(TKey key) {
        Qt::Key k = Qt::Key_Return;
        switch (key) {
            case TKey::Enter: k = Qt::Key_Return; break;
            case TKey::Space: k = Qt::Key_Space; break;
            case TKey::Tab: k = Qt::Key_Tab; break;
            case TKey::BackTab: k = Qt::Key_Backtab; break;
            case TKey::Up: k = Qt::Key_Up; break;
            case TKey::Down: k = Qt::Key_Down; break;
            case TKey::Left: k = Qt::Key_Left; break;
            case TKey::Right: k = Qt::Key_Right; break;
            case TKey::Escape: k = Qt::Key_Escape; break;
        }
        return k;
    }

    void PressAlt(char letter) override {
        const QChar c(cp1251::ToUnicode(static_cast<unsigned char>(letter)));
        // As the X11 keyboard sends it: the key code is the upper-case
        // letter, the text the lower-case one.
        const auto key = Qt::Key(c.toUpper().unicode());
        QWidget* target = Target();
        if (!target) return;
        // Accelerators work in the active window, as on a desktop; QTest
        // sends the key through the shortcut map as the window system does.
        QApplication::setActiveWindow(target->window());
        QTest::sendKeyEvent(QTest::Click, target, key, QString(c.toLower()), Qt::AltModifier);
        // A button pressed by its accelerator shows itself down for 100 ms
        // before it clicks; nothing to wait for when no button took the key.
        if (!QTest::qWaitFor([] { return !AnyButtonDown(); }, 1000)) ADD_FAILURE() << "a button stayed down";
        ProcessEvents();
    }

    void RequestClose(TCustomForm& form) override {
        // What a WM_DELETE_WINDOW turns into: a close event through the
        // window system's path, which a modal box blocks. No window manager
        // asks a hidden window.
        QWidget* w = WidgetOf(form);
        if (!w->isVisible() || !w->windowHandle()) return;
        w->windowHandle()->close();
        ProcessEvents();
    }

    bool RequestEndSession() override {
        // Qt raises commitDataRequest from the session manager, which tests
        // cannot fake; the backend's handler asks the same question.
        const bool agreed = Application->QueryEndSession();
        ProcessEvents();
        return agreed;
    }

    void AnswerMessageBoxes(int id) override {
        FAnswer = id;
        FBoxTimer.start();
    }

    std::vector<TBoxSeen> TakeBoxesSeen() override { return std::exchange(FSeen, {}); }

    void WhileNextBoxIsOpen(std::function<void()> action) override { FWhileOpen = std::move(action); }

    std::string NativeText(TControl& control) override {
        QWidget* w = WidgetOf(control);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return Ansi(b->text());
        if (auto* l = qobject_cast<QLabel*>(w)) return Ansi(l->text());
        return Ansi(w->windowTitle());
    }

    bool NativeEnabled(TControl& control) override { return WidgetOf(control)->isEnabled(); }
    bool NativeVisible(TControl& control) override { return WidgetOf(control)->isVisible(); }
    bool NativeChecked(TRadioButton& radio) override {
        return qobject_cast<QAbstractButton*>(WidgetOf(radio))->isChecked();
    }
    bool NativeFocused(TControl& control) override { return WidgetOf(control)->hasFocus(); }
    int NativeClientWidth(TCustomForm& form) override { return WidgetOf(form)->width(); }
    int NativeClientHeight(TCustomForm& form) override { return WidgetOf(form)->height(); }
    bool NativeResizable(TCustomForm& form) override {
        QWidget* w = WidgetOf(form);
        return w->minimumSize() != w->maximumSize();
    }

private:
    // Where the keyboard goes; null while no window of the program shows.
    static QWidget* Target() {
        if (QWidget* modal = QApplication::activeModalWidget()) return modal;
        if (QWidget* focus = QApplication::focusWidget(); focus && focus->isVisible()) return focus;
        if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) return active;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) return w;
        return nullptr;
    }

    static bool AnyButtonDown() {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isDown()) return true;
        return false;
    }

    // A modal box keeps the pointer from every other window.
    static bool Blocked(const QWidget* w) {
        const QWidget* modal = QApplication::activeModalWidget();
        return modal && w->window() != modal;
    }

    void AnswerOpenBoxes() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            // Marks on the box itself: a later box may reuse its address.
            if (!box->property("driver.seen").toBool()) {
                box->setProperty("driver.seen", true);
                TBoxSeen seen;
                seen.Text = Ansi(box->text());
                seen.Caption = Ansi(box->windowTitle());
                seen.YesNo = box->button(QMessageBox::Yes) && box->button(QMessageBox::No);
                seen.Question = box->icon() == QMessageBox::Question;
                seen.Error = box->icon() == QMessageBox::Critical;
                for (QAbstractButton* b : box->buttons()) seen.Buttons.push_back(Ansi(b->text()));
                FSeen.push_back(seen);
            }
            if (box->property("driver.held").toBool()) continue;
            if (FWhileOpen) {
                // Run from a timer of its own: Qt does not fire this one
                // again while it is in its slot, and the action may open a
                // box that must be answered too.
                box->setProperty("driver.held", true);
                QTimer::singleShot(0, [action = std::exchange(FWhileOpen, {}), held = QPointer<QMessageBox>(box)] {
                    action();
                    if (held) held->setProperty("driver.held", false);
                });
                continue;
            }
            const auto button = FAnswer == IDYES ? QMessageBox::Yes : FAnswer == IDNO ? QMessageBox::No : QMessageBox::Ok;
            if (QAbstractButton* b = box->button(button))
                b->click();
            else
                box->close();
        }
    }

    // The offscreen platform says what it cannot do ("This plugin does not
    // support raise()") at every window shown; the rest of what Qt says goes
    // through.
    static void FilterPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.startsWith(QLatin1String("This plugin does not support "))) return;
        if (FPreviousHandler)
            FPreviousHandler(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
    static inline QtMessageHandler FPreviousHandler = nullptr;

    bool FOffscreen = false;
    QTimer FBoxTimer;
    int FAnswer = IDOK;
    std::vector<TBoxSeen> FSeen;
    std::function<void()> FWhileOpen;
};

}  // namespace

std::unique_ptr<TDriver> CreateDriver() {
    // Ends the toolkit when the tests are done, before exit handlers take
    // Qt's statics (QTest's devices among them) away beneath it.
    class TFinalizeAtEnd : public ::testing::Environment {
    public:
        void TearDown() override { Application->Finalize(); }
    };
    static const auto* environment = ::testing::AddGlobalTestEnvironment(new TFinalizeAtEnd);
    (void)environment;
    return std::make_unique<TQtDriver>();
}

QWidget* WidgetOf(const platform::TControl& control) {
    for (QWidget* w : QApplication::allWidgets())
        if (w->property("platform.control").value<void*>() == &control) return w;
    throw platform::Exception("no widget for control " + control.Name());
}

}  // namespace testing_support
