// A label: plain text, drawn on its parent's background when transparent,
// so the shadow label below shows through.
#include <QLabel>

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
                break;
            }
            case TChange::TextPlacement: {
                Qt::Alignment a = FLabel.Alignment() == TAlignment::taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
                a |= FLabel.Layout() == TTextLayout::tlCenter ? Qt::AlignVCenter : Qt::AlignTop;
                l->setAlignment(a);
                l->setWordWrap(FLabel.WordWrap());
                break;
            }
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
    QLabel* Label() const { return static_cast<QLabel*>(Widget()); }
    TLabel& FLabel;
};
}  // namespace

}  // namespace platform::qt

std::unique_ptr<platform::TControlPeer> platform::backend::CreatePeer(TLabel& label) {
    return std::make_unique<qt::TLabelPeer>(label);
}
