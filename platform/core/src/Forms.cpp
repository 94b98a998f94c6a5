/*
 * Takes a form from its text description to the screen and back. ReadFormResource loads the text,
 * Publish fills a table of fields and methods, and ReadForm builds the components against it. The
 * first Show scales the form and creates its handles, which needs Application->Initialize to have
 * run. Close asks through CloseQuery, then hides the form, and for the main form also ends the
 * application's loop.
 */
#include "platform/Forms.h"

#include <algorithm>
#include <cctype>

#include "ScopedValue.h"
#include "FormReader.h"

namespace platform {

const TPublisher::TFieldSetter* TPublisher::FindField(const AnsiString& name) const {
    const auto it = FFields.find(name);
    return it == FFields.end() ? nullptr : &it->second.Set;
}

void TPublisher::ClearFields() const {
    for (const auto& [name, field] : FFields) field.Clear();
}

const TPublisher::TMethod* TPublisher::FindMethod(const AnsiString& name) const {
    const auto it = FMethods.find(name);
    return it == FMethods.end() ? nullptr : &it->second;
}

std::vector<AnsiString> TPublisher::FieldNames() const {
    std::vector<AnsiString> names;
    for (const auto& [name, setter] : FFields) names.push_back(name);
    return names;
}

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner) {
    SetVisible(false);
    SetParentFont(false);
}

TCustomForm::~TCustomForm() {
    // Done here rather than left to the base class: controls call GetParentForm as they go, and it
    // finds this form only while its TCustomForm part exists.
    DestroyComponents();
    Application->FormDestroyed(*this);
}

void TCustomForm::ReadFormResource(std::string_view className) {
    AnsiString resName(className);
    // TfmMain is looked up as TFMMAIN. The parameter is unsigned because toupper is undefined for
    // most negative values.
    std::transform(resName.begin(), resName.end(), resName.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    TResourceStream stream(HInstance, resName, RT_RCDATA);
    ReadFormText(className, stream.ReadAll(), "form " + resName);
}

void TCustomForm::ReadFormText(std::string_view className, std::string_view text, const AnsiString& source) {
    TPublisher published(*this);
    Publish(published);
    ReadForm(*this, AnsiString(className), published, text, source);
}

void TCustomForm::HandleNeeded() {
    if (Peer()) return;
    TApplicationPeer* application = Application->Peer();
    if (!application) throw EInvalidOperation("form " + Name() + " shown before Application->Initialize");
    // Scaled first, so that the peers are created at the final size.
    ScaleForPPI(application->ScreenPixelsPerInch());
    CreateHandles();
}

void TCustomForm::ScaleForPPI(int ppi) {
    if (ppi <= 0 || ppi == FPixelsPerInch) return;
    // Relative to the present density: a width of 100 at 96 becomes 125 at 120, and the value
    // stored next keeps a second call from scaling again.
    ScaleBy(ppi, FPixelsPerInch);
    FPixelsPerInch = ppi;
}

void TCustomForm::Show() {
    HandleNeeded();
    SetVisible(true);
}

void TCustomForm::Hide() { SetVisible(false); }

bool TCustomForm::CloseQuery() {
    // A second request while the handler runs, say from a box it shows, is refused.
    if (FInCloseQuery) return false;
    TScopedValue asking(FInCloseQuery, true);
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::Close() {
    if (!CloseQuery()) return;
    Hide();
    if (Application->MainForm() == this) Application->Terminate();
}

bool TCustomForm::CloseWouldAsk() {
    if (FInCloseQuery) return true;
    if (!Visible()) return false;
    // The handler really runs here: its boxes are held back and answered with No or OK, but its
    // other effects take place. An exception counts as asking.
    return Application->WouldShowBox([this] { CloseQuery(); });
}

void TCustomForm::PageChanged() { FPageChangedAt = std::chrono::steady_clock::now(); }

bool TCustomForm::PageJustChanged() const {
    // The default time means no page has changed yet.
    if (FPageChangedAt == std::chrono::steady_clock::time_point{}) return false;
    return InDoubleClickTime(std::chrono::steady_clock::now() - FPageChangedAt, Application->DoubleClickTime());
}

// With a limit of 500, an elapsed 500.9 ms floors to 500 and counts, while 501 ms does not.
bool InDoubleClickTime(std::chrono::nanoseconds elapsed, int doubleClickMs) {
    // Whole milliseconds, as the desktop counts the time: a click in its
    // last millisecond is still part of the double click. No time at all
    // (a test driver's setting) guards nothing.
    return doubleClickMs > 0 && elapsed >= std::chrono::nanoseconds::zero() &&
           std::chrono::floor<std::chrono::milliseconds>(elapsed).count() <= doubleClickMs;
}

TCustomForm* GetParentForm(const TControl& control) {
    for (const TControl* c = &control; c; c = c->Parent())
        if (auto* form = dynamic_cast<const TCustomForm*>(c)) return const_cast<TCustomForm*>(form);
    return nullptr;
}

namespace {
// Follows ownership, not parents, depth first; the first default button found wins.
TButton* FindDefault(const TComponent& owner) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        TComponent* c = owner.Components(i);
        if (auto* b = dynamic_cast<TButton*>(c); b && b->Default()) return b;
        if (auto* found = FindDefault(*c)) return found;
    }
    return nullptr;
}
}  // namespace

TButton* TCustomForm::DefaultButton() const { return FindDefault(*this); }

bool TCustomForm::PressDefault() {
    TButton* b = DefaultButton();
    // A disabled or hidden default button ends the matter; no other one is tried.
    if (!b || !b->Enabled() || !b->Visible()) return false;
    b->Click();
    return true;
}

}  // namespace platform
