// What Qt tells a screen reader about widgets whose nature it cannot see:
// - a radio button keeps its own group in the core, so Qt's exclusivity is
//   off, and Qt would call it a check box;
// - the form is a plain QWidget, which Qt would call a filler, not a window.
#include <QAbstractButton>
#include <QAccessibleWidget>

#include "QtControlPeer.h"

namespace platform::qt {

namespace {

class TAccessibleRadio final : public QAccessibleWidget {
public:
    explicit TAccessibleRadio(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        s.pressed = Button()->isDown();
        return s;
    }

    QStringList actionNames() const override {
        QStringList names{pressAction()};
        names += QAccessibleWidget::actionNames();
        return names;
    }

    void doAction(const QString& name) override {
        // A click reaches the core like the user's: it decides the check.
        if (name == pressAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

class TAccessibleWidget final : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    QAccessible::Role role() const override {
        return widget()->isWindow() ? QAccessible::Window : QAccessibleWidget::role();
    }
};

// Asked by class name, most derived first; null leaves the object to Qt.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("QRadioButton")) return new TAccessibleRadio(static_cast<QAbstractButton*>(widget));
    if (className == QLatin1String("QWidget")) return new TAccessibleWidget(widget);
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory() { QAccessible::installFactory(Factory); }

}  // namespace platform::qt
