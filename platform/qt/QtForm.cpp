// A form as a top-level window with a dialog frame. Close requests from the
// window manager go through the form's close query.
#include <QCloseEvent>
#include <QMoveEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <utility>

#include "QtControlPeer.h"
#include "QtText.h"
#include "platform/Forms.h"

namespace platform::qt {

namespace {

class TFormWidget : public QWidget {
public:
    // A dialog frame: title, system menu and close button; no minimise or
    // maximise. The size is fixed by the peer.
    explicit TFormWidget(TCustomForm& form)
        : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
          FForm(form) {}

    // Placed before the window manager framed the window, by the client's
    // size: place runs once more when the frame has come, by its size.
    void PlaceAgainWhenFramed(std::function<void()> place) { FPlaceAgain = std::move(place); }

protected:
    // Qt's own title bar on Wayland offers maximise whatever the flags say,
    // and the compositor ends a client whose maximised window is not the
    // size it configured. So a maximise request lifts the upper bound before
    // the compositor answers; the controls keep their places. The fixed size
    // comes back once the window system has restored the window: shrinking
    // earlier would not match the maximised state.
    void showEvent(QShowEvent* event) override {
        if (windowHandle() != FWatched) {
            FWatched = windowHandle();
            connect(FWatched, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
                if (state == Qt::WindowMaximized) setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            });
        }
        QWidget::showEvent(event);
    }

    // The frame comes with the window manager's answer to the mapping,
    // which moves the client into it.
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        if (FPlaceAgain && frameGeometry().size() != size()) std::exchange(FPlaceAgain, {})();
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && !isMaximized() && maximumSize() != minimumSize())
            setMaximumSize(minimumSize());
        QWidget::changeEvent(event);
    }

    void closeEvent(QCloseEvent* event) override {
        // The core decides and hides the window itself when it may close.
        event->ignore();
        Application->Dispatch([this] { FForm.Close(); });
    }

    // Qt's own moves of the focus (from a control hidden, or an arrow key
    // a push button passes on) follow the form's tab order too.
    bool focusNextPrevChild(bool next) override {
        TWinControl* to = FForm.NextTabStop(TQtPeer::ControlOf(focusWidget()), next);
        if (!to || !to->Peer()) return false;
        to->SetFocus(next ? TFocusReason::Tab : TFocusReason::BackTab);
        return true;
    }

private:
    TCustomForm& FForm;
    QPointer<QWindow> FWatched;
    std::function<void()> FPlaceAgain;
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
                w->setFixedSize(FForm.ClientWidth(), FForm.ClientHeight());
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
            case TChange::Background: {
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
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // move() places the frame, known only once the window manager
            // has framed the window; until then the client's size.
            const QRect area = screen->availableGeometry();
            const QSize size = w->frameGeometry().size();
            if (size == w->size() && !w->isVisible())
                static_cast<TFormWidget*>(w)->PlaceAgainWhenFramed([this] { Place(); });
            // By the sizes: QRect::center() lies half a pixel up and left.
            const QPoint centred(area.x() + (area.width() - size.width()) / 2,
                                 area.y() + (area.height() - size.height()) / 2);
            // Larger than the screen: the frame's top-left, and with it the
            // title bar, stay on the screen.
            w->move(std::max(area.left(), std::min(centred.x(), area.right() + 1 - size.width())),
                    std::max(area.top(), std::min(centred.y(), area.bottom() + 1 - size.height())));
            return;
        }
        w->move(FForm.Left(), FForm.Top());
    }

    TCustomForm& FForm;
};

}  // namespace

}  // namespace platform::qt

std::unique_ptr<platform::TControlPeer> platform::backend::CreatePeer(TCustomForm& form) {
    return std::make_unique<qt::TFormPeer>(form);
}
