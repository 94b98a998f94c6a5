#include "WebForm.h"

#include "WebApi.h"
#include "WebText.h"
#include "platform/Consts.h"

namespace platform::web {

namespace {
// Every control of the tree, parents before children.
template <class F>
void ForEach(TControl& control, const F& f) {
    f(control);
    if (auto* parent = dynamic_cast<TWinControl*>(&control))
        for (int i = 0; i < parent->ControlCount(); ++i) ForEach(*parent->Controls(i), f);
}
}  // namespace

TWebFormPeer::TWebFormPeer(TCustomForm& form)
    : TWebPeer(form, "div", "client"), FForm(form), FWindow(Part("window", "section", "window", 0)),
      FTitle(Part("titlebar", "div", "titlebar", FWindow)), FClose(0), FLive(0) {
    // The page's start page, where it has the window, has these parts
    // already: they are taken over as they stand.
    const int title = FTitle;
    FTitle = Part("title", "h1", "title", title);
    web_set_attr(FTitle, "id", "window-title");
    web_set_attr(FWindow, "aria-labelledby", "window-title");
    FClose = Part("close", "button", "close", title);
    web_set_attr(FClose, "type", "button");
    web_set_flag(FClose, "disabled", false);
    web_set_attr(FClose, "aria-label", ToUtf8Lines(LoadResString(&SCloseButton)).c_str());
    web_set_text(FClose, "×");
    web_adopt(FWindow, Element(), false);
    // Keys reach the form itself when no control has the focus.
    web_set_attr(Element(), "tabindex", "-1");
    FLive = web_create("div", "announce", FWindow, this);
    web_set_attr(FLive, "aria-live", "polite");
    web_listen_window(FWindow, FClose);
    // The window is one part of the page: Tab goes on past its ends, to
    // the close button and the browser's own controls, and comes back.
    form.SetTabCycles(false);
    SyncAll();
}

TWebFormPeer::~TWebFormPeer() { web_destroy(FWindow); }

int TWebFormPeer::Part(const char* part, const char* tag, const char* cls, int parent) {
    return web_take((KeyOf(FForm) + "." + part).c_str(), tag, cls, parent, this);
}

TWebFormPeer* TWebFormPeer::Of(const TControl& control) {
    TCustomForm* form = GetParentForm(control);
    return form ? dynamic_cast<TWebFormPeer*>(form->Peer()) : nullptr;
}

void TWebFormPeer::Changed(TChange what) {
    switch (what) {
        case TChange::Visible:
            web_set_flag(FWindow, "hidden", !FForm.Visible());
            // Only the first showing places the focus; hiding the form and showing it again leaves
            // it alone. FShown also opens the way for Announce, which stores false until then.
            if (FForm.Visible() && !FShown) {
                FShown = true;
                // The first tab stop takes the keys, as in a window that opens.
                if (TWinControl* first = FForm.FirstTabStop(); first && first->Peer())
                    first->Peer()->SetFocus(TFocusReason::Other);
                else
                    SetFocus(TFocusReason::Other);
            }
            return;
        case TChange::Caption: web_set_text(FTitle, ToUtf8Lines(FForm.Caption()).c_str()); return;
        case TChange::Enabled: return;
        default: TWebPeer::Changed(what);
    }
}

void TWebFormPeer::Relayout() {
    ForEach(FForm, [this](TControl& c) {
        if (TWebPeer* peer = TWebPeer::Of(&c); peer && &c != &FForm) peer->LayoutChanged();
    });
}

void TWebFormPeer::IdleWindow() {
    ForEach(FForm, [this](TControl& c) {
        if (TWebPeer* peer = TWebPeer::Of(&c); peer && &c != &FForm) peer->Idle();
    });
    web_focus_now();
}

void TWebFormPeer::Say(const AnsiString& text) { web_say(FLive, ToUtf8Lines(text).c_str()); }

}  // namespace platform::web

std::unique_ptr<platform::TControlPeer> platform::backend::CreatePeer(TCustomForm& form) {
    return std::make_unique<web::TWebFormPeer>(form);
}
