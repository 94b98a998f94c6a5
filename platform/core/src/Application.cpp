#include <cstdio>
#include <cstdlib>
#include <functional>

#include "ScopedValue.h"
#include "platform/Forms.h"

namespace platform {

namespace {
// Never destroyed: what goes at exit is decided in Initialize.
TApplication& theApplication = *new TApplication;
}  // namespace

TApplication* const Application = &theApplication;

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() { Finalize(); }

void TApplication::Finalize() noexcept {
    // Forms go before the toolkit that draws them.
    DestroyComponents();
    FPeer.reset();
}

void TApplication::Initialize() {
    if (!FPeer) {
        FPeer = backend::CreateApplicationPeer(*this);
        // Registered after the toolkit started, so it runs before the
        // toolkit's own exit handlers. When the toolkit ends the process
        // from inside one of its loops (its display is gone), the window and
        // the toolkit are mid-call beneath this handler: deleting them there
        // would pull the stack from under them, so they are left to the
        // process's end.
        static const bool registered = std::atexit([] {
            if (Application->FLoops == 0) Application->Finalize();
        }) == 0;
        (void)registered;
    }
    FTerminated = false;
}

void TApplication::SetTitle(std::string_view title) {
    FTitle = AnsiString(title);
    if (FPeer) FPeer->SetTitle(FTitle);
}

void TApplication::Run() {
    if (!FPeer) throw EInvalidOperation("Application->Run before Application->Initialize");
    if (!FMainForm) throw EInvalidOperation("Application->Run without a main form");
    FMainForm->Show();
    if (!FTerminated) {
        TScopedValue loop(FLoops, FLoops + 1);
        FPeer->Run();
    }
    // The main form has closed: its window goes, then the toolkit.
    Finalize();
}

void TApplication::Terminate() {
    FTerminated = true;
    if (FPeer) FPeer->Quit();
}

namespace {
// The focus is in a box while it is up, and comes back after it.
class TBoxUp {
public:
    explicit TBoxUp(TApplication& application) : FApplication(application) { Each(&TSpeech::FocusLeft); }
    ~TBoxUp() { Each(&TSpeech::FocusReturned); }
    TBoxUp(const TBoxUp&) = delete;
    TBoxUp& operator=(const TBoxUp&) = delete;

private:
    void Each(void (TSpeech::*what)()) {
        for (int f = 0; f < FApplication.ComponentCount(); ++f)
            if (auto* form = dynamic_cast<TCustomForm*>(FApplication.Components(f))) (form->Speech().*what)();
    }
    TApplication& FApplication;
};
}  // namespace

int TApplication::MessageBox(std::string_view text, std::string_view caption, int flags) {
    if (FProbing) {
        FBoxProbed = true;
        return (flags & 0x0F) == MB_YESNO ? IDNO : IDOK;
    }
    if (!FPeer) throw EInvalidOperation("message box before Application->Initialize");
    TScopedValue loop(FLoops, FLoops + 1);
    TBoxUp up(*this);
    return FPeer->MessageBox(text, caption, flags);
}

bool TApplication::WouldShowBox(const std::function<void()>& f) {
    TScopedValue probing(FProbing, FProbing + 1);
    TScopedValue probed(FBoxProbed, false);
    try {
        f();
    } catch (const std::exception&) {
        return true;
    }
    return FBoxProbed;
}

int TApplication::DoubleClickTime() const { return FPeer ? FPeer->DoubleClickTime() : 0; }

void TApplication::ShowException(const std::exception& e) {
    // The line on stderr always, for a log or a terminal; the box besides
    // once the toolkit is up.
    std::fprintf(stderr, "%s\n", cp1251::ToUtf8(e.what()).c_str());
    if (FProbing) {
        FBoxProbed = true;
        return;
    }
    if (!FPeer || FShowingException) return;
    TScopedValue showing(FShowingException, true);
    try {
        TScopedValue loop(FLoops, FLoops + 1);
        TBoxUp up(*this);
        FPeer->MessageBox(e.what(), FTitle, MB_OK | MB_ICONERROR);
    } catch (const std::exception& inner) {
        std::fprintf(stderr, "%s\n", cp1251::ToUtf8(inner.what()).c_str());
    }
}

void TApplication::Idle() {
    // No updates from inside an update or while an error is on screen: a
    // failing handler would otherwise stack box upon box.
    if (FInIdle || FShowingException) return;
    TScopedValue idle(FInIdle, true);
    for (int f = 0; f < ComponentCount(); ++f) {
        const TComponent* form = Components(f);
        for (int i = 0; i < form->ComponentCount(); ++i)
            if (auto* list = dynamic_cast<TActionList*>(form->Components(i)))
                Dispatch([list] { list->UpdateActions(); });
    }
    // The step is over and the actions have taken the page's captions.
    for (int f = 0; f < ComponentCount(); ++f)
        if (auto* form = dynamic_cast<TCustomForm*>(Components(f))) form->Speech().Idle();
}

bool TApplication::QueryEndSession() {
    for (int f = 0; f < ComponentCount(); ++f)
        if (auto* form = dynamic_cast<TCustomForm*>(Components(f))) {
            bool canClose = true;
            Dispatch([&] { canClose = form->CloseQuery(); });
            if (!canClose) return false;
        }
    return true;
}

bool TApplication::IconGroup(TResourceBytes& bytes) const {
    return FindResourceBytes(HInstance, RT_GROUP_ICON, TResName("MAINICON"), bytes);
}

void TApplication::FormDestroyed(TCustomForm& form) {
    if (FMainForm == &form) FMainForm = nullptr;
}

}  // namespace platform
