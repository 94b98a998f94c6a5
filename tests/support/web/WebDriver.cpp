// The test driver on the web: the tests run inside the page, in the same
// module as the program, and act through the browser's own event dispatch
// (driver.js): mouse events at the middle of what they click, on whatever
// the browser finds there; keys on the focused element; the window's close
// control; the box answered by a click on its button.
//
// The page's loop sleeps through Asyncify; here the tests own the stack,
// so a turn of it is the backend's HandleQueuedEvents after a yield to the
// browser. A message box sleeps in the page's loop until it is answered:
// the driver hears of it from the page (driver.js watches for it) while
// the program is asleep in it, and answers it from there.
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "Driver.h"
#include "platform/Consts.h"
#include "platform/Cp1251.h"
#include "platform/WebNative.h"

namespace testing_support {

namespace {

using namespace platform;
using emscripten::val;

val Page() { return val::global("testDriver"); }

std::string Name(const TControl& control) {
    const std::string name = cp1251::ToUtf8(control.Name());
    if (!Page().call<bool>("exists", name)) throw Exception("no element for control " + control.Name());
    return name;
}

std::string Ansi(const std::string& utf8) {
    if (auto text = cp1251::FromUtf8(utf8)) return *text;
    throw Exception("the page shows a text that code page 1251 cannot hold: " + utf8);
}

const char* KeyName(TKey key) {
    switch (key) {
        case TKey::Enter: return "Enter";
        case TKey::Space: return " ";
        case TKey::Tab:
        case TKey::BackTab: return "Tab";
        case TKey::Up: return "ArrowUp";
        case TKey::Down: return "ArrowDown";
        case TKey::Left: return "ArrowLeft";
        case TKey::Right: return "ArrowRight";
        case TKey::Escape: return "Escape";
    }
    return "";
}

class TWebDriver;
TWebDriver* theDriver = nullptr;

class TWebDriver final : public TDriver {
public:
    TWebDriver() {
        Application->Initialize();
        theDriver = this;
        static const bool watching = (Page().call<void>("watchBoxes", val::module_property("driverBoxShown")), true);
        (void)watching;
        SetDoubleClickTime(1);
    }
    ~TWebDriver() override { theDriver = nullptr; }
    TWebDriver(const TWebDriver&) = delete;
    TWebDriver& operator=(const TWebDriver&) = delete;

    void SetDoubleClickTime(int ms) override { web::SetDoubleClickTime(ms); }

    void ProcessEvents() override {
        // While a box is open the page's loop sleeps in it: nothing of the
        // program runs until the box is answered.
        if (FInBox) return;
        // Until a round brings no event: idle processing may queue more.
        for (int round = 0; round < 100; ++round) {
            // What the browser has due (timers, the page's own tasks).
            emscripten_sleep(0);
            if (!web::HandleQueuedEvents() && round > 0) break;
        }
        // The focus on its way to a control is there a frame and a moment later.
        for (int ms = 0; ms < 2000 && !Page().call<bool>("focusSettled"); ms += 5) {
            emscripten_sleep(5);
            web::HandleQueuedEvents();
        }
    }

    void Wait(int ms) override {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            ProcessEvents();
            if (!FInBox) emscripten_sleep(1);
        }
    }

    void Click(TControl& control) override {
        Page().call<void>("click", Name(control));
        ProcessEvents();
    }

    void ClickText(TLabel& label) override {
        Page().call<void>("clickText", Name(label));
        ProcessEvents();
    }

    void DoubleClick(TControl& control) override {
        Page().call<void>("doubleClick", Name(control));
        ProcessEvents();
    }

    void Press(TKey key) override {
        const bool shift = key == TKey::BackTab;
        if (!Page().call<bool>("keyDown", std::string(KeyName(key)), shift, false, false)) return;
        ProcessEvents();
        Page().call<void>("keyUp", std::string(KeyName(key)), shift, false);
        ProcessEvents();
    }

    void PressHolding(THeld held, TKey key) override {
        const bool ctrl = held == THeld::Ctrl, alt = held == THeld::Alt;
        if (!Page().call<bool>("keyDown", std::string(KeyName(key)), false, alt, false, ctrl)) return;
        ProcessEvents();
        Page().call<void>("keyUp", std::string(KeyName(key)), false, alt, ctrl);
        ProcessEvents();
    }

    void HoldKey(TKey key, int repeats, int msBetween) override {
        const std::string name = KeyName(key);
        for (int i = 0; i <= repeats; ++i) {
            if (i > 0) Wait(msBetween);
            if (!Page().call<bool>("keyDown", name, false, false, i > 0)) return;
            ProcessEvents();
        }
        Page().call<void>("keyUp", name, false, false);
        ProcessEvents();
    }

    void PressAlt(char letter) override {
        const std::string key = cp1251::ToUtf8(std::string_view(&letter, 1));
        if (!Page().call<bool>("keyDown", key, false, true, false)) return;
        ProcessEvents();
        Page().call<void>("keyUp", key, false, true);
        ProcessEvents();
    }

    void RequestClose(TCustomForm& form) override {
        Page().call<void>("requestClose", Name(form));
        ProcessEvents();
    }

    bool RequestEndSession() override {
        ADD_FAILURE() << "a browser has no desktop session to end; the test should have asked HasSessionEnd";
        return true;
    }
    bool HasSessionEnd() override { return false; }

    void AnswerMessageBoxes(int id) override {
        FAnswer = id;
        FAnswering = true;
    }

    std::vector<TBoxSeen> TakeBoxesSeen() override { return std::exchange(FSeen, {}); }

    void WhileNextBoxIsOpen(std::function<void()> action) override { FWhileOpen = std::move(action); }

    std::string NativeText(TControl& control) override { return Ansi(Page().call<std::string>("text", Name(control))); }
    bool NativeEnabled(TControl& control) override { return Page().call<bool>("enabled", Name(control)); }
    bool NativeVisible(TControl& control) override { return Page().call<bool>("shown", Name(control)); }
    bool NativeChecked(TRadioButton& radio) override { return Page().call<bool>("checked", Name(radio)); }
    bool NativeFocused(TControl& control) override { return Page().call<bool>("focused", Name(control)); }
    int NativeClientWidth(TCustomForm& form) override { return Page().call<int>("width", Name(form)); }
    int NativeClientHeight(TCustomForm& form) override { return Page().call<int>("height", Name(form)); }
    bool NativeResizable(TCustomForm& form) override { return Page().call<bool>("resizable", Name(form)); }

    // A box has opened and the program sleeps in it: record it, run what
    // a test wants done meanwhile, then answer it as the user would.
    void BoxShown() {
        const val box = Page().call<val>("box");
        if (box.isNull()) return;
        // Called from the page's side: what goes wrong here is the test's
        // failure, and the box is still answered.
        int button = 0;
        try {
            button = Record(box);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the box as shown: " << e.what();
        }
        if (FAnswering) Page().call<void>("answerBox", button);
    }

private:
    // Notes the box and runs what the test wants done while it is open;
    // returns the number of the button that gives the answer wanted, Yes
    // and No in that order, a plain box's one button.
    int Record(const val& box) {
        TScopedInBox inBox(FInBox);
        TBoxSeen seen;
        seen.Caption = Ansi(box[0].as<std::string>());
        seen.Text = Ansi(box[1].as<std::string>());
        const std::string icon = box[2].as<std::string>();
        seen.Question = icon == "question";
        seen.Error = icon == "error";
        const int buttons = box["length"].as<int>() - 3;
        for (int i = 0; i < buttons; ++i) seen.Buttons.push_back(Ansi(box[i + 3].as<std::string>()));
        seen.YesNo = seen.Buttons.size() == 2 && seen.Buttons[0] == LoadResString(&SMsgDlgYes) &&
                     seen.Buttons[1] == LoadResString(&SMsgDlgNo);
        FSeen.push_back(seen);
        if (FWhileOpen) std::exchange(FWhileOpen, {})();
        return seen.YesNo && FAnswer == IDNO ? 1 : 0;
    }

    struct TScopedInBox {
        explicit TScopedInBox(bool& flag) : Flag(flag) { Flag = true; }
        ~TScopedInBox() { Flag = false; }
        TScopedInBox(const TScopedInBox&) = delete;
        TScopedInBox& operator=(const TScopedInBox&) = delete;
        bool& Flag;
    };

    bool FInBox = false;
    bool FAnswering = false;
    int FAnswer = IDOK;
    std::vector<TBoxSeen> FSeen;
    std::function<void()> FWhileOpen;
};

void BoxShown() {
    if (theDriver) theDriver->BoxShown();
}

}  // namespace

std::unique_ptr<TDriver> CreateDriver() { return std::make_unique<TWebDriver>(); }

}  // namespace testing_support

EMSCRIPTEN_BINDINGS(test_driver) { emscripten::function("driverBoxShown", &testing_support::BoxShown); }

// The tests' outcome goes to the page, where the runner reads it: the
// program's loop never ends the module the way a process exits.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    std::fflush(stdout);
    std::fflush(stderr);
    emscripten::val::global("window").set("testStatus", status);
    return status;
}
