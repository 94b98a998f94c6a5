// The common part of every Qt peer: geometry, visibility, availability,
// font and colour of a QWidget that mirrors a core control.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Controls.h"
#include "platform/Keyboard.h"

class QKeyEvent;
class QMessageBox;

namespace platform::qt {

class TQtPeer : public TControlPeer {
public:
    // Takes ownership of widget, which is parented to the control's parent.
    TQtPeer(TControl& control, QWidget* widget);
    ~TQtPeer() override;

    void Changed(TChange what) override;
    void SetFocus(TFocusReason reason) override;
    bool Focused() const override;
    // Read again: the focus announced anew (Renew). A group's name goes
    // with the reading of a radio button (QtAccessible.cpp), so a naming
    // needs a reading only where no focus event comes with it.
    void Announce(const TAnnouncement& announcement) override;
    QWidget* Widget() const { return FWidget; }

    // The widget of a control that has a Qt peer, or null.
    static QWidget* WidgetOf(const TControl* control);
    // The control behind a widget of ours, or null.
    static TControl* ControlOf(const QWidget* widget);

protected:
    // Mirrors every property once, after the derived peer is set up.
    void SyncAll();
    virtual void Sync(TChange what);
    TControl& Control() const { return FControl; }

private:
    void SyncAccessible();
    void Renew();
    TControl& FControl;
    QPointer<QWidget> FWidget;
};


// Hands the key presses that reach the widget to its form's keyboard first.
void WatchKeys(QWidget& widget);
// The key as the core knows it; with Alt, or for a box's letters, the
// character it typed and its letter on the Russian layout.
TKeyPress Translate(const QKeyEvent& event);
// Lets a message box's buttons answer to their letters by the key, on any
// layout (Qt matches them by the character the active layout types).
void WatchBoxLetters(QMessageBox& box);
// Tells the forms where Qt itself moved the focus (a click, a window
// activated again); once, after QApplication exists.
void WatchFocus();

// Describes our radio buttons and windows to screen readers; once, after
// QApplication exists.
void InstallAccessibleFactory();

}  // namespace platform::qt
