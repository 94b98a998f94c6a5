// A label: plain text, drawn on its parent's background when transparent,
// so the shadow label below shows through; smaller where the text would
// not fit its box at the font's size; with the focus mark of the control it
// names while that has the focus; at one size with its siblings
// (TLabel::TextSiblings). The mouse passes through it, but where it
// is a radio button's caption: a click on it is a click on that button.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <cstdlib>
#include <functional>
#include <utility>

#include "QtControlPeer.h"
#include "QtFocusMark.h"
#include "QtText.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

namespace platform::qt {

namespace {

// Whether the user's last input was a key rather than the mouse: one
// watcher for the application, which takes it along when it goes.
class TLastInput final : public QObject {
public:
    static bool WasKey() { return Watcher()->FKey; }
    static TLastInput* Watcher() {
        static QPointer<TLastInput> watcher;
        if (!watcher) {
            watcher = new TLastInput(qApp);
            qApp->installEventFilter(watcher);
        }
        return watcher;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress: FKey = true; break;
            case QEvent::MouseButtonPress:
            case QEvent::TouchBegin: FKey = false; break;
            default: break;
        }
        return false;
    }

private:
    using QObject::QObject;
    bool FKey = false;
};

// A label that speaks for a caption-less control draws the focus mark that
// control would draw around its own text, when and as the style draws it
// (or one of its own where the style's would not be seen), with room for it
// around the text. Qt's styles show it once the keyboard has moved the focus
// in the window; Qt records that only after the focus has moved, so a focus
// that came with a key counts too.
class TLabelWidget final : public QLabel {
public:
    // fit chooses the font the text fits its box at; click is the left
    // button pressed and released on the label.
    TLabelWidget(QWidget* parent, std::function<void()> fit, std::function<void()> click)
        : QLabel(parent), FFit(std::move(fit)), FClick(std::move(click)) {
        TLastInput::Watcher();  // from before the first key
    }

    // The text, font or box changed: the size is chosen again before the
    // next paint, once for all that changed, and after the window has
    // mapped rather than before (measuring loads the fonts).
    void RequestFit() {
        FFitPending = true;
        update();
    }

    // The control whose focus the label shows; set once it exists. The text
    // keeps clear of the frame around it.
    void Mark(QWidget* control) {
        setContentsMargins(control ? QMargins(kFocusFrameRoom, 1, kFocusFrameRoom, 1) : QMargins());
        if (control == FControl) return;
        if (FControl) FControl->removeEventFilter(this);
        FControl = control;
        if (FControl) FControl->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == FControl && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
            FByKeyboard = event->type() == QEvent::FocusIn && TLastInput::WasKey();
            update();
        }
        // Tab is a keyboard move even where it leaves the focus on the same
        // control (the only Tab stop): no focus event then says so.
        if (watched == FControl && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !FByKeyboard) {
                FByKeyboard = true;
                update();
            }
        }
        return QLabel::eventFilter(watched, event);
    }

    // As a button's own caption: the click counts where the button is
    // released over the label it was pressed on. A double click's second
    // press comes as one more press.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
        FPressed = true;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return QLabel::mouseReleaseEvent(event);
        event->accept();
        if (std::exchange(FPressed, false) && rect().contains(event->position().toPoint())) FClick();
    }

    void paintEvent(QPaintEvent* event) override {
        if (std::exchange(FFitPending, false)) FFit();
        QLabel::paintEvent(event);
        if (!FControl || !FControl->hasFocus() || text().isEmpty()) return;
        QStyleOptionFocusRect option;
        option.initFrom(FControl);
        if (FByKeyboard) option.state |= QStyle::State_KeyboardFocusChange;
        option.backgroundColor = palette().color(backgroundRole());
        const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
        option.rect = fontMetrics()
                          .boundingRect(contentsRect(), flags, text())
                          .adjusted(-kFocusFrameRoom, -1, kFocusFrameRoom, 2) &
                      rect();
        QPainter painter(this);
        DrawFocusFrame(painter, this, option);
    }

private:
    std::function<void()> FFit;
    std::function<void()> FClick;
    bool FFitPending = false;
    bool FPressed = false;
    QPointer<QWidget> FControl;
    bool FByKeyboard = false;
};

class TLabelPeer final : public TQtPeer {
public:
    explicit TLabelPeer(TLabel& label)
        : TQtPeer(label, new TLabelWidget(
                             WidgetOf(label.Parent()), [this] { Fit(); },
                             [this] { Application->Dispatch([this] { FLabel.Click(); }); })),
          FLabel(label) {
        Label()->setTextFormat(Qt::PlainText);
        // Labels take no part in the keyboard, nor in the mouse unless one
        // is a radio button's caption.
        Label()->setAttribute(Qt::WA_TransparentForMouseEvents, !label.TakesClicks());
        Label()->setFocusPolicy(Qt::NoFocus);
        SyncAll();
        // Its control may have come first; otherwise that one's peer sets this.
        if (QWidget* buddy = WidgetOf(label.FocusControl())) Label()->setBuddy(buddy);
    }

protected:
    void Sync(TChange what) override {
        QLabel* l = Label();
        switch (what) {
            case TChange::Caption: {
                QString text = ToQLines(FLabel.Caption());
                // With a buddy Qt would take an ampersand for a mnemonic;
                // the label shows its caption as it stands.
                if (FLabel.FocusControl()) text.replace(QLatin1Char('&'), QStringLiteral("&&"));
                l->setText(text);
                // Captions come once every control exists.
                Widget()->Mark(WidgetOf(FLabel.FocusControl()));
                Remeasure();
                l->setAttribute(Qt::WA_TransparentForMouseEvents, !FLabel.TakesClicks());
                break;
            }
            case TChange::TextPlacement: {
                Qt::Alignment a = FLabel.Alignment() == TAlignment::taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
                a |= FLabel.Layout() == TTextLayout::tlCenter ? Qt::AlignVCenter : Qt::AlignTop;
                l->setAlignment(a);
                l->setWordWrap(FLabel.WordWrap());
                Remeasure();
                break;
            }
            case TChange::Bounds:
            case TChange::Font: Remeasure(); break;
            case TChange::Background: {
                l->setAutoFillBackground(!FLabel.Transparent());
                QPalette p = l->palette();
                p.setColor(QPalette::Window, ToQColor(FLabel.Color()));
                l->setPalette(p);
                break;
            }
            default: break;
        }
    }

private:
    int DesignedPixels() const { return std::max(1, std::abs(FLabel.Font().Height)); }

    // The largest size, from the font's own down, at which the face the
    // system gave fits this label's text in its box; measured once for each
    // text, font and box.
    int OwnFit() {
        if (FOwnFit) return FOwnFit;
        QLabel* l = Label();
        const QRect box = l->contentsRect();
        if (l->text().isEmpty() || box.isEmpty()) return DesignedPixels();
        const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        QFont font = l->font();
        FOwnFit = FittingPixelSize(DesignedPixels(), [&](int pixels) {
            font.setPixelSize(pixels);
            const QRect needed = QFontMetrics(font).boundingRect(box, flags, l->text());
            return needed.width() <= box.width() && needed.height() <= box.height();
        });
        return FOwnFit;
    }

    // The text drawn at the largest size that fits it and its siblings'.
    void Fit() {
        int pixels = DesignedPixels();
        for (const TLabel* sibling : FLabel.TextSiblings())
            if (auto* peer = dynamic_cast<TLabelPeer*>(sibling->Peer())) pixels = std::min(pixels, peer->OwnFit());
        QFont font = Label()->font();
        font.setPixelSize(pixels);
        if (font != Label()->font()) Label()->setFont(font);
    }

    // The text, font or box changed: the label is measured again, and the
    // size it shares with its siblings may change for them too.
    void Remeasure() {
        FOwnFit = 0;
        Widget()->RequestFit();
        for (const TLabel* sibling : FLabel.TextSiblings())
            if (auto* peer = dynamic_cast<TLabelPeer*>(sibling->Peer()); peer && peer != this)
                peer->Widget()->RequestFit();
    }

    QLabel* Label() const { return static_cast<QLabel*>(TQtPeer::Widget()); }
    TLabelWidget* Widget() const { return static_cast<TLabelWidget*>(TQtPeer::Widget()); }
    TLabel& FLabel;
    int FOwnFit = 0;  // 0 until measured
};
}  // namespace

}  // namespace platform::qt

std::unique_ptr<platform::TControlPeer> platform::backend::CreatePeer(TLabel& label) {
    return std::make_unique<qt::TLabelPeer>(label);
}
