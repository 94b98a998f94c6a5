// A form as a top-level window with a dialog frame. Close requests from the
// window manager go through the form's close query; Enter presses the
// default button.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "QtControlPeer.h"
#include "QtText.h"
#include "platform/Forms.h"

namespace platform::qt {

namespace {

class TFormWidget : public QWidget {
public:
    explicit TFormWidget(TCustomForm& form) : QWidget(nullptr, Flags(form)), FForm(form) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        // The core decides and hides the window itself when it may close.
        event->ignore();
        Application->Dispatch([this] { FForm.Close(); });
    }

    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
            // A held Enter would otherwise run whatever command its first
            // press brought up.
            if (event->isAutoRepeat()) return;
            bool taken = false;
            Application->Dispatch([&] { taken = FForm.PressDefault(); });
            event->setAccepted(taken);
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    static Qt::WindowFlags Flags(const TCustomForm& form) {
        if (form.BorderStyle() != TFormBorderStyle::bsDialog) return Qt::Window;
        // A dialog frame: title, system menu and close button; no minimise
        // or maximise. The size is fixed by the peer.
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    }

    TCustomForm& FForm;
};

class TFormPeer final : public TQtPeer {
public:
    explicit TFormPeer(TCustomForm& form) : TQtPeer(form, new TFormWidget(form)), FForm(form) {
        Widget()->setAutoFillBackground(true);
        SyncAll();
    }

    void Changed(TChange what) override {
        QWidget* w = Widget();
        if (!w) return;
        switch (what) {
            case TChange::Bounds:
                if (FForm.BorderStyle() == TFormBorderStyle::bsDialog || FForm.BorderStyle() == TFormBorderStyle::bsSingle)
                    w->setFixedSize(FForm.ClientWidth(), FForm.ClientHeight());
                else
                    w->resize(FForm.ClientWidth(), FForm.ClientHeight());
                if (!w->isVisible()) Place();
                return;
            case TChange::Visible:
                if (FForm.Visible()) {
                    Place();
                    w->show();
                    w->raise();
                    w->activateWindow();
                } else {
                    w->hide();
                }
                return;
            case TChange::Caption: w->setWindowTitle(ToQString(FForm.Caption())); return;
            case TChange::Color: {
                QPalette p = w->palette();
                p.setColor(QPalette::Window, ToQColor(FForm.Color()));
                w->setPalette(p);
                return;
            }
            default: TQtPeer::Changed(what);
        }
    }

private:
    void Place() {
        QWidget* w = Widget();
        if (FForm.Position() == TPosition::poScreenCenter) {
            if (const QScreen* screen = QGuiApplication::primaryScreen()) {
                const QRect area = screen->availableGeometry();
                w->move(area.center() - QPoint(FForm.ClientWidth() / 2, FForm.ClientHeight() / 2));
                return;
            }
        }
        w->move(FForm.Left(), FForm.Top());
    }

    TCustomForm& FForm;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateFormPeer(TControl& control) {
    return std::make_unique<TFormPeer>(static_cast<TCustomForm&>(control));
}

}  // namespace platform::qt
