// Forms and the application object.
//
// Event convention: every handler runs on the one UI thread, called from the
// message loop through TApplication::Dispatch, so an exception that escapes
// a handler reaches the default error handler, which shows it and lets the
// program carry on.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Controls.h"
#include "platform/Speech.h"
#include "platform/StdCtrls.h"

namespace platform {

using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TCustomForm;

// What a form class makes visible to the form reader: its component fields
// and its event handlers, by name.
class TPublisher {
public:
    using TFieldSetter = std::function<void(TComponent&)>;
    using TMethod = std::variant<TNotifyEvent, TCloseQueryEvent>;

    explicit TPublisher(TCustomForm& form) : FForm(form) {}

    template <class T>
    void Field(std::string_view name, T*& field) {
        FFields[AnsiString(name)] = {[&field, name = AnsiString(name)](TComponent& c) {
                                         auto* typed = dynamic_cast<T*>(&c);
                                         if (!typed)
                                             throw EFormError("field " + name + " does not fit the component's class");
                                         field = typed;
                                     },
                                     [&field] { field = nullptr; }};
    }

    template <class C>
    void Method(std::string_view name, void (C::*method)(TObject*)) {
        auto* self = &static_cast<C&>(FForm);
        FMethods[AnsiString(name)] = TNotifyEvent([self, method](TObject* s) { (self->*method)(s); });
    }

    template <class C>
    void Method(std::string_view name, void (C::*method)(TObject*, bool&)) {
        auto* self = &static_cast<C&>(FForm);
        FMethods[AnsiString(name)] =
            TCloseQueryEvent([self, method](TObject* s, bool& b) { (self->*method)(s, b); });
    }

    const TFieldSetter* FindField(const AnsiString& name) const;
    // Resets every field, after a failed read deleted the components.
    void ClearFields() const;
    const TMethod* FindMethod(const AnsiString& name) const;
    std::vector<AnsiString> FieldNames() const;

private:
    TCustomForm& FForm;
    struct TField {
        TFieldSetter Set;
        std::function<void()> Clear;
    };
    std::map<AnsiString, TField> FFields;
    std::map<AnsiString, TMethod> FMethods;
};

// A form is a dialog-framed window of fixed size, centred on the screen
// when it first shows.
class TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;

    // The form's size is its client area.
    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }

    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int ppi) { FPixelsPerInch = ppi; }
    // Lays the form out again, controls and fonts, for a screen of ppi dots
    // per inch, from the density it is laid out for now.
    void ScaleForPPI(int ppi);

    TCloseQueryEvent OnCloseQuery;

    // Reads the form resource named after the class (in capitals) and builds
    // the tree it describes into this form.
    void ReadFormResource(std::string_view className);
    // Builds the tree a form description gives into this form; source names
    // the description in error messages. A faulty description throws
    // EFormError naming the offender and its line, and leaves nothing built
    // (the format: src/FormReader.h).
    void ReadFormText(std::string_view className, std::string_view text, const AnsiString& source);

    void Show();
    void Hide();
    // Asks OnCloseQuery; true when the form may close. A request that
    // arrives while the question is still open (the session ending while
    // its box is up) gets false: the open question decides.
    bool CloseQuery();
    // Closes the form if CloseQuery allows; closing the main form ends the
    // application's message loop.
    void Close();
    // Whether a close request would ask the user now, for a backend that
    // must know before it may show anything (a browser's tab closing).
    // OnCloseQuery runs with every message box it shows answered No (OK
    // where that is its only button) unseen, and the answer is whether it
    // showed one. That is honest for a handler that asks before it changes
    // anything and changes nothing on No, as a close query does; a handler
    // that fails would ask (the user keeps the choice). A question already
    // open asks; a hidden form does not.
    bool CloseWouldAsk();

    // A notebook of the form has switched pages. For the double-click time
    // after that, the buttons take a click for the rest of a double click
    // (or a bouncing key) aimed at the page before, and do nothing: the
    // command now under the pointer is not the one the user meant.
    void PageChanged();
    bool PageJustChanged() const;

    // The button that Enter presses: the enabled Default button, if any.
    TButton* DefaultButton() const;
    // The user pressed Enter; returns whether a default button took it.
    bool PressDefault();

    // The keyboard (platform/Keyboard.h). A key pressed while target, a
    // control of this form or the form itself, had the focus; true when the
    // form took it.
    bool KeyDown(TControl& target, const TKeyPress& key);
    // Whether KeyDown would take the key now, without acting on it.
    bool TakesKey(TControl& target, const TKeyPress& key) const;
    // Whether Tab after the last stop and Shift+Tab before the first go
    // round to the other end, as in a desktop window (the default); a
    // window that is one part of a page leaves them to the page.
    bool TabCycles() const { return FTabCycles; }
    void SetTabCycles(bool cycles) { FTabCycles = cycles; }
    // The tab stop after (or before) from in tab order, wrapping around;
    // null when there is none but from. From null: the first (or last).
    TWinControl* NextTabStop(const TControl* from, bool forward) const;
    TWinControl* FirstTabStop() const { return NextTabStop(nullptr, true); }
    // The control is being hidden or disabled: if the focus is inside it,
    // it moves on to the next tab stop, or to the form.
    void FocusLeaving(const TControl& control);

    // Native handles for the whole tree, scaled to the screen first.
    void HandleNeeded();

    // What a screen reader hears of this form (platform/Speech.h).
    TSpeech& Speech() { return FSpeech; }
    const TSpeech& Speech() const { return FSpeech; }
    // The toolkit moved the focus to control itself (a click, a window
    // activated): the speech hears of it. A move the core made is known.
    void FocusArrived(TWinControl& control) { FSpeech.FocusMoved(&control); }

protected:
    // A form class names its component fields and handlers here.
    virtual void Publish(TPublisher&) {}
    std::unique_ptr<TControlPeer> CreatePeer() override { return backend::CreatePeer(*this); }

private:
    int FPixelsPerInch = 96;
    bool FInCloseQuery = false;
    bool FTabCycles = true;
    TSpeech FSpeech{*this};
    std::chrono::steady_clock::time_point FPageChangedAt{};
};

// Whether a click that comes `elapsed` after a change of page may be the
// rest of a double click begun before it: the double-click time counts to
// its end, inclusive.
bool InDoubleClickTime(std::chrono::nanoseconds elapsed, int doubleClickMs);

// The form the control stands on, or null.
TCustomForm* GetParentForm(const TControl& control);

class TForm : public TCustomForm {
public:
    using TCustomForm::TCustomForm;
};

// Message box flags and results, with their Windows values.
inline constexpr int MB_OK = 0x00;
inline constexpr int MB_YESNO = 0x04;
inline constexpr int MB_ICONERROR = 0x10;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int IDOK = 1;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Starts the native toolkit and loads the application icon.
    void Initialize();
    const AnsiString& Title() const { return FTitle; }
    void SetTitle(std::string_view title);

    // Creates a form of class T from its form resource, owned by the
    // application, into ref. The first form created becomes the main form.
    // Nothing is left behind when reading fails.
    template <class T>
    void CreateForm(T*& ref) {
        auto form = std::make_unique<T>(this);
        form->ReadFormResource(T::ClassName);
        if (FPeer) form->HandleNeeded();
        ref = form.release();
        if (!FMainForm) FMainForm = ref;
    }

    TCustomForm* MainForm() const { return FMainForm; }
    // Shows the main form and runs the message loop until it closes.
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }

    // A modal box; while it is up the focus is out of the forms, and it
    // comes back to where it was (TSpeech::FocusLeft).
    int MessageBox(std::string_view text, std::string_view caption, int flags = MB_OK);
    // Runs f with every message box answered No (OK for a box with only
    // that button) unseen; true when f showed one or failed.
    bool WouldShowBox(const std::function<void()>& f);
    // The desktop's double-click time in milliseconds; 0 before Initialize.
    int DoubleClickTime() const;

    // The default error handler: writes the message on stderr and shows it
    // in a message box.
    void ShowException(const std::exception& e);
    // Runs an event handler; whatever it throws goes to the default handler.
    template <class F>
    void Dispatch(F&& handler) noexcept {
        try {
            handler();
        } catch (const std::exception& e) {
            ShowException(e);
        }
    }

    // The queue has emptied: updates the actions of every form.
    void Idle();
    // The desktop session is ending: true when every form agrees to close.
    bool QueryEndSession();

    TApplicationPeer* Peer() const { return FPeer.get(); }
    // Deletes the forms, then ends the toolkit; also runs at exit, while
    // the toolkit's own statics still live, unless the toolkit itself ends
    // the process from inside one of its loops.
    void Finalize() noexcept;
    // The bytes of the application icon's resource group, for the backend.
    bool IconGroup(TResourceBytes& bytes) const;

private:
    friend class TCustomForm;
    void FormDestroyed(TCustomForm& form);

    std::unique_ptr<TApplicationPeer> FPeer;
    AnsiString FTitle;
    TCustomForm* FMainForm = nullptr;
    bool FTerminated = false;
    bool FInIdle = false;
    bool FShowingException = false;
    int FProbing = 0;         // WouldShowBox running, nested
    bool FBoxProbed = false;  // a box asked for meanwhile
    int FLoops = 0;  // the toolkit's loops running, nested
};

// The application object.
extern TApplication* const Application;

}  // namespace platform
