// What Qt tells a screen reader about widgets whose nature it cannot see:
// - a radio button keeps its own group in the core, so Qt's exclusivity is
//   off, and Qt would call it a check box;
// - the form is a plain QWidget, which Qt would call a filler, not a window;
// - a label drawn with a shadow is a heading, and its shadow is no text of
//   its own: no container lists it.
#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>

#include "QtControlPeer.h"
#include "platform/Forms.h"

namespace platform::qt {

namespace {

const TControl* ControlOf(const QObject* object) {
    return static_cast<const TControl*>(object ? object->property("platform.control").value<void*>() : nullptr);
}

const TLabel* LabelOf(const QObject* object) { return dynamic_cast<const TLabel*>(ControlOf(object)); }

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

    // A screen reader takes a radio button's labelled-by target for the name
    // of its group (Orca reads it before the button): so the button is
    // labelled by its group's label while the core names the group with it
    // (TSpeech::NamingGroup), since Qt has no member-of relation that would
    // let the reader tell a move within the group. The answer's own label,
    // Qt's buddy, would be read as the group and repeat the answer; it
    // still says whom it labels.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto all = QAccessibleWidget::relations(match);
        all.removeIf([](const auto& relation) { return relation.second == QAccessible::Label; });
        const auto* radio = dynamic_cast<const TRadioButton*>(ControlOf(Button()));
        const TCustomForm* form = radio ? GetParentForm(*radio) : nullptr;
        if ((match & QAccessible::Label) && form && form->Speech().NamingGroup() == radio)
            if (QWidget* label = TQtPeer::WidgetOf(radio->GroupLabel()))
                if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label))
                    all.append({iface, QAccessible::Label});
        return all;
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

    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto children = Children();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return int(Children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> Children() const {
        QList<QAccessibleInterface*> shown;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* c = QAccessibleWidget::child(i);
            const TLabel* label = c ? LabelOf(c->object()) : nullptr;
            if (c && !(label && label->ShadowOf())) shown.append(c);
        }
        return shown;
    }
};

// A label drawn with a shadow. Its text is its name, and it labels nothing.
class TAccessibleHeading final : public QAccessibleWidget {
public:
    explicit TAccessibleHeading(QLabel* label) : QAccessibleWidget(label, QAccessible::Heading) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// Asked by class name, most derived first; null leaves the object to Qt.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("QRadioButton")) return new TAccessibleRadio(static_cast<QAbstractButton*>(widget));
    if (className == QLatin1String("QWidget")) return new TAccessibleWidget(widget);
    if (className == QLatin1String("QLabel"))
        if (const TLabel* label = LabelOf(widget); label && label->IsHeading())
            return new TAccessibleHeading(static_cast<QLabel*>(widget));
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory() { QAccessible::installFactory(Factory); }

}  // namespace platform::qt
