// What a screen reader hears of the real window, decided by the core alone:
// the test's form with no window behind it, driven by the form's keyboard
// and its controls' clicks, and a listener that hears what a toolkit reads
// (the control the focus arrives on: its name, then its description) and
// what the form announces (platform/Speech.h).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fMain.h"

using namespace platform;

namespace {

// The lines of a text, as a reader says them one after the other.
void AddLines(std::vector<std::string>& out, const AnsiString& text) {
    std::size_t at = 0;
    while (at <= text.size() && !text.empty()) {
        const std::size_t end = text.find("\r\n", at);
        out.emplace_back(text.substr(at, end == AnsiString::npos ? AnsiString::npos : end - at));
        if (end == AnsiString::npos) break;
        at = end + 2;
    }
}

class Speech : public ::testing::Test {
protected:
    Speech() {
        Application->CreateForm(form);
        form->SetVisible(true);
        form->Speech().OnAnnounce = [this](const TAnnouncement& a) { announced.push_back(a); };
        Step([this] { form->FirstTabStop()->SetFocus(TFocusReason::Other); });
    }
    ~Speech() override { delete form; }

    // Runs the action and the idle step after it; what the listener heard.
    std::vector<std::string> Step(const std::function<void()>& action) {
        announced.clear();
        TWinControl* before = form->Speech().Focus();
        action();
        Application->Idle();
        std::vector<std::string> heard;
        TWinControl* focus = form->Speech().Focus();
        bool read = false;
        const auto readFocus = [&] {
            if (read || !focus) return;
            read = true;
            AddLines(heard, focus->AccessibleName());
            AddLines(heard, focus->AccessibleDescription());
        };
        for (const TAnnouncement& a : announced) {
            EXPECT_EQ(a.Carrier, focus) << "announced where the focus is not";
            AddLines(heard, a.Text);
            // The group's name goes before the control the focus is on.
            if (a.Kind == TAnnouncement::TKind::NameGroup) readFocus();
        }
        if (focus != before) readFocus();
        return heard;
    }

    TKeyPress Key(TKeyCode code, bool shift = false) {
        TKeyPress key;
        key.Key = code;
        key.Shift = shift;
        return key;
    }
    std::function<void()> Press(TKeyCode code, bool shift = false) {
        return [this, code, shift] {
            TWinControl* target = form->Speech().Focus();
            ASSERT_NE(target, nullptr);
            form->KeyDown(*target, Key(code, shift));
        };
    }
    // Space: the focused control's own key.
    std::function<void()> Space() {
        return [this] {
            if (auto* radio = dynamic_cast<TRadioButton*>(form->Speech().Focus())) radio->UserCheck();
            if (auto* button = dynamic_cast<TButton*>(form->Speech().Focus())) button->Click();
        };
    }
    // A click on a control: the toolkit gives it the focus, then the click.
    std::function<void()> Click(TWinControl* control) {
        return [this, control] {
            form->FocusArrived(*control);
            if (auto* radio = dynamic_cast<TRadioButton*>(control))
                radio->UserCheck();
            else
                control->Click();
        };
    }
    std::function<void()> ClickText(TLabel* label) {
        return [label] { label->Click(); };
    }
    std::function<void()> Box() {
        return [this] {
            form->Speech().FocusLeft();
            form->Speech().FocusReturned();
        };
    }

    // What is on screen now, as the table names it.
    std::string Text(const std::string& what) {
        const TfmMain& w = *form;
        if (what == "question") return w.laQuestion->Caption();
        if (what == "answer 1") return w.laAnswer1->Caption();
        if (what == "answer 2") return w.laAnswer2->Caption();
        if (what == "answer 3") return w.laAnswer3->Caption();
        if (what == "button") return w.bnClick->AccessibleName();
        if (what == "window") return w.AccessibleName();
        if (what == "title") return w.laFrontTitle->Caption();
        if (what == "introduction") return w.laText->Caption();
        if (what == "rank") return w.laFrontRank->Caption();
        if (what == "description") return w.laRankText->Caption();
        ADD_FAILURE() << "no such text in the table: " << what;
        return {};
    }

    struct TStep {
        const char* Name;
        std::function<void()> Action;
        std::vector<std::string> Heard;  // in order, and nothing else
    };

    void Run(const std::vector<TStep>& steps) {
        for (const TStep& s : steps) {
            SCOPED_TRACE(s.Name);
            const std::vector<std::string> heard = Step(s.Action);
            std::vector<std::string> expected;
            for (const std::string& what : s.Heard) AddLines(expected, AnsiString(Text(what)));
            EXPECT_EQ(heard, expected);
        }
    }

    TfmMain* form = nullptr;
    std::vector<TAnnouncement> announced;
};

TEST_F(Speech, TheKeyboardPassHearsEachQuestionOnceAndEachArrowItsAnswer) {
    ASSERT_EQ(form->Speech().Focus(), form->bnClick);
    const TKeyCode Enter = TKeyCode::Enter, Down = TKeyCode::Down, Up = TKeyCode::Up, Tab = TKeyCode::Tab;
    Run({
        {"Enter on the start page", Press(Enter), {"question", "answer 1"}},
        {"question 1, Down", Press(Down), {"answer 2"}},
        {"question 1, Up", Press(Up), {"answer 1"}},
        // The focus stays on the first answer: the new question and answer.
        {"question 1, Enter", Press(Enter), {"question", "answer 1"}},
        {"question 2, Down", Press(Down), {"answer 2"}},
        // From the second answer the focus goes back to the first.
        {"question 2, Enter", Press(Enter), {"question", "answer 1"}},
        // The choice is the toolkit's to read, as the state of the answer.
        {"question 3, Space", Space(), {}},
        {"question 3, Tab", Press(Tab), {"button"}},
        {"question 3, Shift+Tab back", Press(Tab, true), {"question", "answer 1"}},
        {"question 3, the box and back", Box(), {"question", "answer 1"}},
        {"question 3, Tab again", Press(Tab), {"button"}},
        {"question 3, Space on the button", Space(), {"question", "answer 1"}},
        {"question 4, Up", Press(Up), {"answer 3"}},
        {"question 4, Enter", Press(Enter), {"question", "answer 1"}},
        {"question 5, Space", Space(), {}},
        {"question 5, Enter", Press(Enter), {"question", "answer 1"}},
        {"question 6, Down", Press(Down), {"answer 2"}},
        {"question 6, Down again", Press(Down), {"answer 3"}},
        {"question 6, Down to the first", Press(Down), {"answer 1"}},
        {"question 6, Tab", Press(Tab), {"button"}},
        // The result with the focus left on the button that showed it.
        {"question 6, Space on the button", Space(), {"button", "rank", "description"}},
    });
    EXPECT_EQ(form->nbMain->PageIndex(), 2);
}

TEST_F(Speech, TheResultFromAnAnswerIsReadOnceWithTheFocusOnTheButton) {
    for (int q = 0; q < 6; ++q) {
        Step(Press(TKeyCode::Enter));
        Step(Space());
    }
    ASSERT_EQ(form->nbMain->PageIndex(), 1);
    Run({{"question 6, Enter on the chosen answer", Press(TKeyCode::Enter), {"button", "rank", "description"}},
         {"result, Tab", Press(TKeyCode::Tab), {}}});
    EXPECT_EQ(form->Speech().Focus(), form->bnClick);
}

TEST_F(Speech, TheMousePassHearsTheQuestionAsTheFocusEntersTheGroup) {
    std::vector<TStep> steps = {{"click on the start button", Click(form->bnClick), {"question", "answer 1"}}};
    for (int q = 1; q <= 5; ++q) {
        // The button gave the focus to the first answer: the group is known.
        steps.push_back({"click on answer 2", Click(form->rbAnswer2), {"answer 2"}});
        steps.push_back({"click on the answer's text", ClickText(form->laAnswer3), {"answer 3"}});
        steps.push_back({"click on the button", Click(form->bnClick), {"question", "answer 1"}});
    }
    steps.push_back({"question 6, click on answer 2", Click(form->rbAnswer2), {"answer 2"}});
    steps.push_back({"question 6, Tab", Press(TKeyCode::Tab), {"button"}});
    // From the button into the group: the question first.
    steps.push_back({"question 6, click on the text of answer 3", ClickText(form->laAnswer3), {"question", "answer 3"}});
    steps.push_back({"question 6, click on the button", Click(form->bnClick), {"button", "rank", "description"}});
    Run(steps);
    EXPECT_EQ(form->nbMain->PageIndex(), 2);
}

// With the focus on the window itself nothing reads a new page but the
// page's own texts, which the form carries.
TEST_F(Speech, TheWindowItselfCarriesThePagesTexts) {
    Step(Press(TKeyCode::Enter));
    Step(Space());
    Run({{"the focus on the window", [this] { form->FocusArrived(*form); }, {"window"}},
         {"the accelerator", [this] {
              TKeyPress key = Key(TKeyCode::Char);
              key.Alt = true;
              key.Char = "О"_cp1251[0];
              form->KeyDown(*form, key);
          }, {"question"}}});
    EXPECT_EQ(form->Speech().PageText(), form->laQuestion->Caption());
}

// How the group was entered, for the backends whose reader needs help
// where the focus did not come from another control of the window.
TEST_F(Speech, ANamingSaysWhereTheFocusCameFrom) {
    Step(Press(TKeyCode::Enter));
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].From, form->bnClick);
    Step(Space());
    Step(Press(TKeyCode::Enter));  // the focus stays on the first answer
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].From, form->rbAnswer1);
    Step(Press(TKeyCode::Down));
    Step(Press(TKeyCode::Enter));  // from the second answer to the first
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].From, form->rbAnswer2);
    Step(Box());
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].From, nullptr);
    EXPECT_EQ(form->Speech().NamingGroup(), form->rbAnswer1);
    Step(Press(TKeyCode::Down));
    EXPECT_EQ(form->Speech().NamingGroup(), nullptr);
}

// Whether closing would ask: the form's own handler, run unseen.
TEST_F(Speech, CloseWouldAskOnlyWhereTheHandlerAsks) {
    EXPECT_FALSE(form->CloseWouldAsk());
    Step(Press(TKeyCode::Enter));
    Step(Space());
    const TWinControl* focus = form->Speech().Focus();
    EXPECT_TRUE(form->CloseWouldAsk());
    // Answered No: nothing changed, no box seen.
    EXPECT_EQ(form->nbMain->PageIndex(), 1);
    EXPECT_TRUE(form->rbAnswer1->Checked());
    EXPECT_EQ(form->Speech().Focus(), focus);
    EXPECT_TRUE(form->Visible());
    // A handler that asks nothing, one that refuses without asking, one
    // that fails.
    int calls = 0;
    form->OnCloseQuery = [&](TObject*, bool&) { ++calls; };
    EXPECT_FALSE(form->CloseWouldAsk());
    form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = false; };
    EXPECT_FALSE(form->CloseWouldAsk());
    form->OnCloseQuery = [&](TObject*, bool&) { throw Exception("broken"); };
    EXPECT_TRUE(form->CloseWouldAsk());
    form->OnCloseQuery = [&](TObject*, bool& canClose) {
        canClose = Application->MessageBox("Sure?", "Close", MB_YESNO | MB_ICONQUESTION) == IDYES;
        EXPECT_FALSE(canClose);
    };
    EXPECT_TRUE(form->CloseWouldAsk());
    EXPECT_EQ(calls, 1);
    form->SetVisible(false);
    EXPECT_FALSE(form->CloseWouldAsk());
}

}  // namespace
