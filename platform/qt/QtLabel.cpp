// A label: plain text, drawn on its parent's background when transparent,
// so the shadow label below shows through; smaller where the text would
// not fit its box at the font's size.
#include <QFontMetrics>
#include <QLabel>
#include <cstdlib>

#include "QtControlPeer.h"
#include "QtText.h"
#include "platform/StdCtrls.h"

namespace platform::qt {

namespace {
class TLabelPeer final : public TQtPeer {
public:
    explicit TLabelPeer(TLabel& label) : TQtPeer(label, new QLabel(WidgetOf(label.Parent()))), FLabel(label) {
        Label()->setTextFormat(Qt::PlainText);
        // Labels take no part in the mouse or the keyboard.
        Label()->setAttribute(Qt::WA_TransparentForMouseEvents);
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
                Fit();
                break;
            }
            case TChange::TextPlacement: {
                Qt::Alignment a = FLabel.Alignment() == TAlignment::taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
                a |= FLabel.Layout() == TTextLayout::tlCenter ? Qt::AlignVCenter : Qt::AlignTop;
                l->setAlignment(a);
                l->setWordWrap(FLabel.WordWrap());
                Fit();
                break;
            }
            case TChange::Bounds:
            case TChange::Font: Fit(); break;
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
    // The text drawn smaller where the face the system gave overflows the box.
    void Fit() {
        QLabel* l = Label();
        const QRect box = l->contentsRect();
        if (l->text().isEmpty() || box.isEmpty()) return;
        const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        QFont font = l->font();
        const int designed = std::max(1, std::abs(FLabel.Font().Height));
        font.setPixelSize(FittingPixelSize(designed, [&](int pixels) {
            font.setPixelSize(pixels);
            const QRect needed = QFontMetrics(font).boundingRect(box, flags, l->text());
            return needed.width() <= box.width() && needed.height() <= box.height();
        }));
        if (font != l->font()) l->setFont(font);
    }

    QLabel* Label() const { return static_cast<QLabel*>(Widget()); }
    TLabel& FLabel;
};
}  // namespace

}  // namespace platform::qt

std::unique_ptr<platform::TControlPeer> platform::backend::CreatePeer(TLabel& label) {
    return std::make_unique<qt::TLabelPeer>(label);
}
