// What the Win32 backend tells screen readers, seen from the annotation
// service's side: a recording stand-in for CLSID_AccPropServices, registered
// in this process, receives every call the backend makes through COM.
// (Wine's own service refuses them all, so a reader outside the process
// could not tell a right annotation from a missing one there.)
#include <algorithm>
#include <map>

#include "Pass.h"
#include "ResourceStrings.h"
#include "platform/Win32Native.h"

#include <oleacc.h>

using namespace platform;
using namespace testing_support;

namespace {

std::string Ansi(const std::wstring& wide) { return cp1251::FromUtf16(std::u16string(wide.begin(), wide.end())); }

// Annotations by window, as the service holds them.
class TRecordingServices final : public IAccPropServices, public IClassFactory {
public:
    struct TEntry {
        std::string Name, Description;  // code page 1251; empty when not set
        long Role = 0;                   // 0 when not set
        bool Empty() const { return Name.empty() && Description.empty() && Role == 0; }
    };
    std::map<HWND, TEntry> Entries;
    std::vector<std::string> Faults;  // calls a real service would reject or mishandle

    void Forget() {
        Entries.clear();
        Faults.clear();
    }

    // Static lifetime: references are not counted.
    HRESULT WINAPI QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_IAccPropServices)
            *out = static_cast<IAccPropServices*>(this);
        else if (iid == IID_IClassFactory)
            *out = static_cast<IClassFactory*>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return 2; }
    ULONG WINAPI Release() override { return 1; }

    HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        if (outer) return CLASS_E_NOAGGREGATION;
        return QueryInterface(iid, out);
    }
    HRESULT WINAPI LockServer(BOOL) override { return S_OK; }

    HRESULT WINAPI SetHwndPropStr(HWND hwnd, DWORD object, DWORD child, MSAAPROPID prop, LPCWSTR str) override {
        if (!Check(hwnd, object, child, "set")) return E_INVALIDARG;
        if (!FAnnotated) {
            // The service and its apartment cost start-up time: the window
            // comes first, shown and painted.
            FAnnotated = true;
            HWND window = GetAncestor(hwnd, GA_ROOT);
            if (!IsWindowVisible(window) || GetUpdateRect(window, nullptr, FALSE))
                Faults.push_back("the first annotation came before the window was shown and painted");
        }
        if (!str || !*str) Faults.push_back("empty text set; clearing gives the proxy's own back");
        if (prop == PROPID_ACC_NAME)
            Entries[hwnd].Name = Ansi(str);
        else if (prop == PROPID_ACC_DESCRIPTION)
            Entries[hwnd].Description = Ansi(str);
        else
            Faults.push_back("unexpected property set");
        return S_OK;
    }

    HRESULT WINAPI ClearHwndProps(HWND hwnd, DWORD object, DWORD child, const MSAAPROPID* props, int count) override {
        if (!Check(hwnd, object, child, "clear")) return E_INVALIDARG;
        auto it = Entries.find(hwnd);
        for (int i = 0; i < count && it != Entries.end(); ++i) {
            if (props[i] == PROPID_ACC_NAME) it->second.Name.clear();
            if (props[i] == PROPID_ACC_DESCRIPTION) it->second.Description.clear();
            if (props[i] == PROPID_ACC_ROLE) it->second.Role = 0;
        }
        if (it != Entries.end() && it->second.Empty()) Entries.erase(it);
        return S_OK;
    }

    HRESULT WINAPI SetHwndProp(HWND hwnd, DWORD object, DWORD child, MSAAPROPID prop, VARIANT value) override {
        if (!Check(hwnd, object, child, "set")) return E_INVALIDARG;
        if (prop != PROPID_ACC_ROLE || value.vt != VT_I4) {
            Faults.push_back("unexpected property set, or a role that is no number");
            return E_INVALIDARG;
        }
        Entries[hwnd].Role = value.lVal;
        return S_OK;
    }

    // What the backend has no use for.
    HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override { return Unused(); }
    HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return Unused();
    }
    HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override { return Unused(); }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return Unused();
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override { return Unused(); }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override { return Unused(); }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return Unused(); }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return Unused(); }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return Unused();
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override { return Unused(); }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override { return Unused(); }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override { return Unused(); }

private:
    bool FAnnotated = false;  // in this process

    bool Check(HWND hwnd, DWORD object, DWORD child, const char* what) {
        // An annotation of a window that has gone would stay in the
        // service, keyed to a handle the system may give to another window.
        if (!IsWindow(hwnd)) Faults.push_back(std::string(what) + " on a window that is gone");
        if (LONG(object) != OBJID_CLIENT || child != CHILDID_SELF)
            Faults.push_back(std::string(what) + " on another object than the window's client");
        return IsWindow(hwnd);
    }
    HRESULT Unused() {
        Faults.push_back("a call the backend should not make");
        return E_NOTIMPL;
    }
};

TRecordingServices theServices;

// Registered before the first window exists, so the backend's first request
// for the service finds this one.
class TServicesStandIn final : public ::testing::Environment {
public:
    void SetUp() override {
        Application->Initialize();
        // The backend enters the apartment later, after the first paint.
        ASSERT_HRESULT_SUCCEEDED(CoInitialize(nullptr));
        ASSERT_HRESULT_SUCCEEDED(CoRegisterClassObject(CLSID_AccPropServices, static_cast<IClassFactory*>(&theServices),
                                                      CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &FCookie));
    }
    void TearDown() override {
        CoRevokeClassObject(FCookie);
        CoUninitialize();
    }

private:
    DWORD FCookie = 0;
};
[[maybe_unused]] auto* const standIn = ::testing::AddGlobalTestEnvironment(new TServicesStandIn);

class Accessibility : public WindowFixture {
protected:
    void SetUp() override {
        theServices.Forget();
        WindowFixture::SetUp();
    }
    void TearDown() override {
        WindowFixture::TearDown();
        EXPECT_TRUE(theServices.Faults.empty()) << theServices.Faults.front();
    }

    static TRecordingServices::TEntry Of(TControl& control) {
        HWND hwnd = win32::NativeHandle(control);
        EXPECT_NE(hwnd, nullptr) << control.Name();
        auto it = theServices.Entries.find(hwnd);
        return it == theServices.Entries.end() ? TRecordingServices::TEntry{} : it->second;
    }
};

// The answers are named by their texts, on every question, and the page
// that holds them is their group, named by the question: a reader hears it
// as the focus enters the group, not with every answer. The button is named
// by its caption as read aloud, on every page.
TEST_F(Accessibility, EachQuestionNamesItsAnswers) {
    EXPECT_EQ(Of(*W().bnClick).Name, StripHotkey(LoadResString(&SStartCaption)));
    RunCommand(THow::Click);
    for (int q = 0; q <= 5; ++q) {
        SCOPED_TRACE("question " + std::to_string(q + 1));
        ASSERT_EQ(QuestionOnScreen(), q);
        for (TRadioButton* rb : {W().rbAnswer1, W().rbAnswer2, W().rbAnswer3}) {
            SCOPED_TRACE(rb->Name());
            const auto entry = Of(*rb);
            EXPECT_EQ(entry.Name, Questions[q].Answers[int(rb->Tag())].Text);
            EXPECT_EQ(entry.Description, "");
            // The name is heard, not seen: the button still shows no text.
            EXPECT_EQ(driver->NativeText(*rb), "");
        }
        const auto group = Of(*W().nbMain->Pages(1));
        EXPECT_EQ(group.Name, Questions[q].Text);
        EXPECT_EQ(group.Role, ROLE_SYSTEM_GROUPING);
        EXPECT_EQ(Of(*W().bnClick).Name, StripHotkey(LoadResString(&SAnswerCaption)));
        EXPECT_EQ(ButtonText(), LoadResString(&SAnswerCaption));
        Choose(SlotOfAnswer(1 + q % 3));
        RunCommand(THow::Click);
    }
    ASSERT_EQ(W().nbMain->PageIndex(), 2);
    // The other pages hold no group.
    EXPECT_EQ(Of(*W().nbMain->Pages(2)).Role, 0);
    EXPECT_EQ(Of(*W().nbMain->Pages(0)).Role, 0);
    EXPECT_EQ(Of(*W().bnClick).Name, StripHotkey(LoadResString(&SExitCaption)));
    EXPECT_EQ(StripHotkey(LoadResString(&SExitCaption)), "Выход"_cp1251);
}

// The command button is described by the texts of the page on screen, so a
// screen reader reads the title and the introduction with "Старт", the rank
// and its description with "Выход"; on a question the answers carry it.
// The shadow labels add nothing.
TEST_F(Accessibility, TheButtonIsDescribedByThePageOnScreen) {
    const AnsiString start = W().laFrontTitle->Caption() + "\r\n" + W().laText->Caption();
    EXPECT_EQ(Of(*W().bnClick).Description, start);
    RunCommand(THow::Click);
    EXPECT_EQ(Of(*W().bnClick).Description, "");
    AnswerAll({10, 10, 10, 10, 10, 10});
    ASSERT_EQ(W().nbMain->PageIndex(), 2);
    EXPECT_EQ(Of(*W().bnClick).Description, AnsiString(Ranks[4].Name) + "\r\n" + Description(4));
}

// The service tells no client of a changed annotation: the backend sends
// the WinEvents the core's speech asks for. A new question where the focus
// stays in the group renames the grouping and announces the focus again,
// so the reader reads the question and the answer; the focus that enters
// the group from the button needs nothing but the system's own focus
// event; the answers that do not have the focus say nothing.
std::vector<std::pair<DWORD, HWND>> theWinEvents;

void CALLBACK RecordWinEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
    if (object == OBJID_CLIENT && child == CHILDID_SELF) theWinEvents.emplace_back(event, hwnd);
}

TEST_F(Accessibility, TheEventsAreThoseTheSpeechAsksFor) {
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                                         &RecordWinEvent, 0, 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    const auto count = [](DWORD event, TControl& control) {
        return std::count(theWinEvents.begin(), theWinEvents.end(), std::pair{event, win32::NativeHandle(control)});
    };
    RunCommand(THow::Click);
    for (const char* step : {"the focus stays on the first answer", "from the second answer to the first"}) {
        SCOPED_TRACE(step);
        driver->Press(TKey::Tab);
        driver->Press(TKey::BackTab);  // into the group: on its first answer
        ASSERT_TRUE(driver->NativeFocused(*W().rbAnswer1));
        if (std::string(step).starts_with("from")) driver->Press(TKey::Down);
        else driver->Press(TKey::Space);
        driver->ProcessEvents();
        theWinEvents.clear();
        driver->Press(TKey::Enter);
        driver->ProcessEvents();
        ASSERT_TRUE(driver->NativeFocused(*W().rbAnswer1));
        EXPECT_EQ(count(EVENT_OBJECT_NAMECHANGE, *W().nbMain->Pages(1)), 1);
        EXPECT_GE(count(EVENT_OBJECT_FOCUS, *W().rbAnswer1), 1);
        for (TRadioButton* rb : {W().rbAnswer1, W().rbAnswer2, W().rbAnswer3}) {
            SCOPED_TRACE(rb->Name());
            EXPECT_EQ(count(EVENT_OBJECT_NAMECHANGE, *rb), 0);
            EXPECT_EQ(count(EVENT_OBJECT_DESCRIPTIONCHANGE, *rb), 0);
        }
        EXPECT_EQ(count(EVENT_OBJECT_NAMECHANGE, *W().bnClick), 0);
        EXPECT_EQ(count(EVENT_OBJECT_DESCRIPTIONCHANGE, *W().bnClick), 0);
    }
    // Tab to the button and back: the system's focus events, nothing else.
    driver->Press(TKey::Space);
    driver->Press(TKey::Tab);
    driver->ProcessEvents();
    theWinEvents.clear();
    driver->Press(TKey::BackTab);
    driver->ProcessEvents();
    UnhookWinEvent(hook);
    EXPECT_EQ(count(EVENT_OBJECT_NAMECHANGE, *W().nbMain->Pages(1)), 0);
    EXPECT_EQ(count(EVENT_OBJECT_NAMECHANGE, *W().rbAnswer1), 0);
}

// The result shown with the focus left on the button (Tab to it, Space): no
// focus event comes, so the button's new name and description, the rank
// and its text, are announced where the focus is.
TEST_F(Accessibility, TheResultIsAnnouncedWhereTheFocusStaysOnTheButton) {
    RunCommand(THow::Click);
    for (int q = 0; q < 5; ++q) {
        Choose(SlotWithScore(0));
        RunCommand(THow::Click);
    }
    ASSERT_EQ(QuestionOnScreen(), 5);
    Choose(SlotWithScore(0));
    driver->Press(TKey::Tab);
    ASSERT_TRUE(driver->NativeFocused(*W().bnClick));
    driver->ProcessEvents();
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                                         &RecordWinEvent, 0, 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    theWinEvents.clear();
    driver->Press(TKey::Space);
    ASSERT_EQ(W().nbMain->PageIndex(), 2);
    driver->ProcessEvents();
    UnhookWinEvent(hook);
    EXPECT_TRUE(driver->NativeFocused(*W().bnClick));
    HWND button = win32::NativeHandle(*W().bnClick);
    EXPECT_EQ(std::count(theWinEvents.begin(), theWinEvents.end(), std::pair{DWORD(EVENT_OBJECT_NAMECHANGE), button}), 1);
    EXPECT_EQ(std::count(theWinEvents.begin(), theWinEvents.end(),
                         std::pair{DWORD(EVENT_OBJECT_DESCRIPTIONCHANGE), button}), 1);
    EXPECT_EQ(Of(*W().bnClick).Description, AnsiString(Ranks[1].Name) + "\r\n" + Description(1));
}

// Nothing stays in the service once the window has gone, and nothing was
// cleared too late.
TEST_F(Accessibility, AnnotationsGoWithTheirWindows) {
    RunCommand(THow::Click);
    ASSERT_FALSE(Of(*W().rbAnswer2).Name.empty());
    ASSERT_FALSE(Of(*W().bnClick).Name.empty());
    delete fmMain;
    fmMain = nullptr;
    EXPECT_TRUE(theServices.Entries.empty()) << theServices.Entries.size() << " windows still annotated";
}

}  // namespace
