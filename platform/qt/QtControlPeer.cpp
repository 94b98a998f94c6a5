#include "QtControlPeer.h"

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QVariant>

#include "QtText.h"
#include "platform/Forms.h"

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
    WatchKeys(*widget);
}

TQtPeer::~TQtPeer() { delete FWidget.data(); }

QWidget* TQtPeer::WidgetOf(const TControl* control) {
    if (!control) return nullptr;
    auto* peer = dynamic_cast<TQtPeer*>(control->Peer());
    return peer ? peer->Widget() : nullptr;
}

TControl* TQtPeer::ControlOf(const QWidget* widget) {
    return widget ? static_cast<TControl*>(widget->property("platform.control").value<void*>()) : nullptr;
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
    // Orca reads a changed name only as a new object (Renew): the object it
    // has read goes before the change, which is then no event about the
    // object in focus, and the core says whether the change is read.
    if ((FWidget->accessibleName() != name || FWidget->accessibleDescription() != description) && Focused() &&
        QAccessible::isActive())
        if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(FWidget))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    if (FWidget->accessibleName() != name) FWidget->setAccessibleName(name);
    if (FWidget->accessibleDescription() != description) FWidget->setAccessibleDescription(description);
    // The label also becomes the widget's buddy, so the accessibility tree
    // carries the labelled-by relation a screen reader follows.
    if (auto* label = qobject_cast<QLabel*>(WidgetOf(FControl.NamedBy()))) label->setBuddy(FWidget);
}

// A screen reader hears nothing when the focused control's name changes:
// Qt 6.4 sends that event in a form Orca cannot read, and a focus event for
// the object it last read is no news to it. So the object it read was
// retired as the texts changed (SyncAccessible), and the focus is
// announced again for the new one, which is read out whole.
void TQtPeer::Renew() {
    if (!Focused() || !FWidget->window()->isActiveWindow()) return;
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(FWidget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent focus(FWidget.data(), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void TQtPeer::Announce(const TAnnouncement& announcement) {
    if (!QAccessible::isActive()) return;
    if (announcement.Kind == TAnnouncement::TKind::Read || announcement.From == &FControl) Renew();
}

void WatchFocus() {
    QObject::connect(qApp, &QApplication::focusChanged, [](QWidget*, QWidget* now) {
        auto* control = dynamic_cast<TWinControl*>(TQtPeer::ControlOf(now));
        if (TCustomForm* form = control ? GetParentForm(*control) : nullptr) form->FocusArrived(*control);
    });
}

void TQtPeer::Sync(TChange) {}

bool TQtPeer::Focused() const {
    // The window's focus widget, whether or not the window is active.
    return FWidget && FWidget->window()->focusWidget() == FWidget;
}

void TQtPeer::SetFocus(TFocusReason reason) {
    if (!FWidget) return;
    const bool tab = reason == TFocusReason::Tab || reason == TFocusReason::BackTab;
    // Qt's styles show the focus once Tab has been pressed in the window,
    // also when the focus stays where it is.
    if (tab) {
        FWidget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget* focus = FWidget->window()->focusWidget()) focus->update();
    }
    FWidget->setFocus(!tab ? Qt::OtherFocusReason
                      : reason == TFocusReason::Tab ? Qt::TabFocusReason
                                                    : Qt::BacktabFocusReason);
}

}  // namespace platform::qt
