// The application's web side: the message loop, which sleeps on the page's
// event queue and runs the idle processing each time the queue has emptied;
// the modal box, which waits for its answer the same way, so that the
// program's call stays synchronous.
#pragma once

#include <string>
#include <vector>

#include "WebKeyboard.h"
#include "platform/Forms.h"

namespace platform::web {

class TWebApplication final : public TApplicationPeer {
public:
    // The words for the end are loaded now: the end comes in the
    // destructor, where nothing may throw.
    explicit TWebApplication(TApplication& application);
    ~TWebApplication() override;
    TWebApplication(const TWebApplication&) = delete;
    TWebApplication& operator=(const TWebApplication&) = delete;

    void Run() override;
    void Quit() override { FQuit = true; }
    void SetTitle(std::string_view title) override;
    int MessageBox(std::string_view text, std::string_view caption, int flags) override;
    // The page's pixels are those of 96 dots per inch; the browser scales
    // them to the screen.
    int ScreenPixelsPerInch() override { return 96; }
    int DoubleClickTime() override { return FDoubleClickTime; }

    // The button of the open box that the key answers, or 0.
    int BoxKey(const TKeyEvent& key) const;

    // One turn of the loop without its sleep, for tests that drive the
    // page: every queued event, then the idle processing. Returns whether
    // there was an event.
    bool HandleQueued();
    // The browser has no setting of its own: Windows' default, unless a
    // test sets another.
    void SetDoubleClickTime(int ms) { FDoubleClickTime = ms; }

private:
    void Idle();
    void Handle(const int* event);

    struct TBoxButton {
        AnsiString Caption;
        int Id;
    };

    TApplication& FApplication;
    std::vector<TBoxButton> FBoxButtons;  // of the box that is open
    const std::string FEnded;
    const std::string FRestart;
    bool FQuit = false;
    int FDoubleClickTime = 500;
};

}  // namespace platform::web
