#include "QtControlPeer.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QVariant>

#include "QtText.h"
#include "platform/StdCtrls.h"

namespace platform::qt {

namespace {
QFont ToQFont(const TFont& font) {
    QFont f(ToQString(font.Name));
    // Negative heights are character heights in pixels.
    f.setPixelSize(std::max(1, font.Height < 0 ? -font.Height : font.Height));
    f.setBold(font.Style & fsBold);
    return f;
}
}  // namespace

TQtPeer::TQtPeer(TControl& control, QWidget* widget) : FControl(control), FWidget(widget) {
    // Lets tools and tests find the control behind a widget.
    widget->setObjectName(ToQString(control.Name()));
    widget->setProperty("platform.control", QVariant::fromValue(static_cast<void*>(&control)));
}

TQtPeer::~TQtPeer() { delete FWidget.data(); }

QWidget* TQtPeer::WidgetOf(const TControl* control) {
    if (!control) return nullptr;
    auto* peer = dynamic_cast<TQtPeer*>(control->Peer());
    return peer ? peer->Widget() : nullptr;
}

void TQtPeer::SyncAll() {
    for (TChange c : {TChange::Bounds, TChange::Font, TChange::Background, TChange::Caption, TChange::TextPlacement,
                      TChange::Checked, TChange::TabStop, TChange::Default, TChange::Enabled, TChange::Visible,
                      TChange::Accessible})
        Changed(c);
}

void TQtPeer::Changed(TChange what) {
    if (!FWidget) return;
    switch (what) {
        case TChange::Bounds:
            FWidget->setGeometry(FControl.Left(), FControl.Top(), FControl.Width(), FControl.Height());
            break;
        case TChange::Visible: FWidget->setVisible(FControl.Visible()); break;
        case TChange::Enabled: FWidget->setEnabled(FControl.Enabled()); break;
        case TChange::Font: {
            FWidget->setFont(ToQFont(FControl.Font()));
            // The form's colour is that of an available control: the
            // Disabled group stays the style's, so unavailable looks it.
            QPalette p = FWidget->palette();
            const QColor text = ToQColor(FControl.Font().Color);
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                p.setColor(group, QPalette::WindowText, text);
                p.setColor(group, QPalette::ButtonText, text);
            }
            FWidget->setPalette(p);
            break;
        }
        case TChange::Caption:
        case TChange::Accessible: SyncAccessible(); break;
        default: break;
    }
    Sync(what);
}

void TQtPeer::SyncAccessible() {
    // An empty name leaves Qt's own (the widget's text) in place.
    // Qt announces every write to the accessibility layer: write changes only.
    const QString name = ToQLines(FControl.AccessibleName());
    const QString description = ToQLines(FControl.AccessibleDescription());
    if (FWidget->accessibleName() != name) FWidget->setAccessibleName(name);
    if (FWidget->accessibleDescription() != description) FWidget->setAccessibleDescription(description);
    // The label also becomes the widget's buddy, so the accessibility tree
    // carries the labelled-by relation a screen reader follows.
    if (auto* label = qobject_cast<QLabel*>(WidgetOf(FControl.NamedBy()))) label->setBuddy(FWidget);
}

void TQtPeer::Sync(TChange) {}

bool TQtPeer::Focused() const {
    // The window's focus widget, whether or not the window is active.
    return FWidget && FWidget->window()->focusWidget() == FWidget;
}

void TQtPeer::SetFocus() {
    if (FWidget) FWidget->setFocus(Qt::OtherFocusReason);
}

}  // namespace platform::qt
