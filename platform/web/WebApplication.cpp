#include "WebApplication.h"

#include <emscripten/emscripten.h>

#include <string>
#include <utility>
#include <vector>

#include "WebApi.h"
#include "WebForm.h"
#include "WebKeyboard.h"
#include "WebText.h"
#include "platform/Consts.h"

namespace platform {

namespace web {
namespace {
// What a user's event carries (web_wait_event).
enum TEventKind { evClick = 1, evKey = 2, evClose = 3, evLayout = 4, evFocus = 5 };
}  // namespace

TWebApplication::TWebApplication(TApplication& application)
    : FApplication(application), FEnded(ToUtf8Lines(LoadResString(&SProgramEnded))),
      FRestart(ToUtf8Lines(LoadResString(&SProgramRestart))) {}

TWebApplication::~TWebApplication() { web_end(FEnded.c_str(), FRestart.c_str()); }

void TWebApplication::Run() {
    FQuit = false;
    while (!FQuit) {
        if (web_pending() == 0) Idle();
        if (FQuit) break;
        int event[6] = {};
        web_wait_event(event);
        Handle(event);
    }
}

bool TWebApplication::HandleQueued() {
    const bool any = web_pending() > 0;
    while (web_pending() > 0) {
        int event[6] = {};
        // Returns at once: the queue holds one.
        web_wait_event(event);
        Handle(event);
    }
    Idle();
    return any;
}

void TWebApplication::SetTitle(std::string_view title) { web_set_title(ToUtf8Lines(title).c_str()); }

int TWebApplication::MessageBox(std::string_view text, std::string_view caption, int flags) {
    const bool yesNo = (flags & 0x0F) == MB_YESNO;
    const char* icon = (flags & 0xF0) == MB_ICONQUESTION ? "question" : (flags & 0xF0) == MB_ICONERROR ? "error" : "";
    // The box's own words: the layer's resource strings, with their
    // accelerators; a plain box has its OK. A box over a box keeps the
    // buttons of the one below for when it closes.
    std::vector<TBoxButton> buttons;
    if (yesNo)
        buttons = {{LoadResString(&SMsgDlgYes), IDYES}, {LoadResString(&SMsgDlgNo), IDNO}};
    else
        buttons = {{LoadResString(&SMsgDlgOK), IDOK}};
    for (const TBoxButton& b : buttons) {
        const TCaptionParts parts = ToCaptionParts(b.Caption);
        web_box_button(parts.Before.c_str(), parts.Letter.c_str(), parts.After.c_str(), b.Id);
    }
    const std::vector<TBoxButton> below = std::exchange(FBoxButtons, std::move(buttons));
    const int answer = web_message_box(ToUtf8Lines(text).c_str(), ToUtf8Lines(caption).c_str(), icon);
    FBoxButtons = below;
    return answer;
}

int TWebApplication::BoxKey(const TKeyEvent& key) const {
    TKeyPress press = Translate(key);
    // A letter answers with Alt or without, as in a desktop's box.
    if (press.Ctrl) return 0;
    for (const TBoxButton& b : FBoxButtons)
        if (IsAccelerator(b.Caption, press)) return b.Id;
    return 0;
}

// The core goes first, so that what its idle work changes on the forms is fitted and announced in
// the same turn.
void TWebApplication::Idle() {
    FApplication.Idle();
    for (int i = 0; i < FApplication.ComponentCount(); ++i)
        if (auto* form = dynamic_cast<TCustomForm*>(FApplication.Components(i)))
            if (auto* peer = dynamic_cast<TWebFormPeer*>(form->Peer())) peer->IdleWindow();
}

void TWebApplication::Handle(const int* event) {
    auto* peer = reinterpret_cast<TWebPeer*>(event[1]);
    switch (event[0]) {
        case evClick:
            if (peer) FApplication.Dispatch([peer] { peer->Clicked(); });
            break;
        case evKey: {
            TControl* target = peer ? &peer->Control() : FApplication.MainForm();
            if (target) HandleKey(*target, TKeyEvent{event[2], char32_t(event[4]), char32_t(event[5]), event[3]});
            break;
        }
        case evClose:
            if (peer)
                if (auto* form = dynamic_cast<TCustomForm*>(&peer->Control()))
                    FApplication.Dispatch([form] { form->Close(); });
            break;
        case evFocus:
            // The browser moved the focus itself (a click, a script); it may
            // have moved on since.
            if (peer && peer->Focused())
                if (auto* control = dynamic_cast<TWinControl*>(&peer->Control()))
                    if (TCustomForm* form = GetParentForm(*control)) form->FocusArrived(*control);
            break;
        case evLayout:
            if (auto* form = dynamic_cast<TWebFormPeer*>(peer)) form->Relayout();
            break;
        default: break;
    }
}

}  // namespace web

std::unique_ptr<TApplicationPeer> backend::CreateApplicationPeer(TApplication& application) {
    return std::make_unique<web::TWebApplication>(application);
}

}  // namespace platform

// Asked by the page before the tab closes: the browser asks its own
// question where the program would ask.
extern "C" EMSCRIPTEN_KEEPALIVE int web_close_would_ask() {
    platform::TCustomForm* form = platform::Application->MainForm();
    return form && form->CloseWouldAsk() ? 1 : 0;
}

// Asked by the page's box for each key while it is open: the identifier of
// the button the key answers, or 0.
extern "C" EMSCRIPTEN_KEEPALIVE int web_box_key(int key, int character, int letter, int flags) {
    using namespace platform::web;
    auto* peer = dynamic_cast<TWebApplication*>(platform::Application->Peer());
    return peer ? peer->BoxKey(TKeyEvent{key, char32_t(character), char32_t(letter), flags}) : 0;
}
