// The form's keyboard without a window: where Tab goes, what Enter, the
// arrows and Alt with a letter press, and what a held key does.
#include <gtest/gtest.h>

#include <string>

#include "platform/ExtCtrls.h"
#include "platform/Forms.h"

using namespace platform;

namespace {

// A notebook (tab order 0) whose shown page holds three radio buttons,
// created in one order and tabbed in another (tab order 2, 0, 1), and
// whose hidden page holds a button; below it the default button "&Ответить"
// (tab order 2) and a second button "В&ыход" (tab order 1).
struct Keyboard : ::testing::Test {
    Keyboard() {
        notebook = new TNotebook(&form);
        notebook->SetParent(&form);
        notebook->SetTabOrder(0);
        shown = new TPage(&form);
        shown->SetParent(notebook);
        hidden = new TPage(&form);
        hidden->SetParent(notebook);
        for (int i = 0; i < 3; ++i) {
            radios[i] = new TRadioButton(&form);
            radios[i]->SetParent(shown);
        }
        radios[0]->SetTabOrder(2);
        radios[1]->SetTabOrder(0);
        radios[2]->SetTabOrder(1);
        onHidden = AddButton(hidden, "&Назад"_cp1251, 0, hiddenRuns);
        answer = AddButton(&form, "&Ответить"_cp1251, 2, answerRuns);
        answer->SetDefault(true);
        exit = AddButton(&form, "В&ыход"_cp1251, 1, exitRuns);
    }

    TButton* AddButton(TWinControl* parent, std::string_view caption, int tabOrder, int& runs) {
        auto* action = new TAction(&form);
        action->SetCaption(caption);
        action->OnExecute = [&runs](TObject*) { ++runs; };
        auto* button = new TButton(&form);
        button->SetParent(parent);
        button->SetTabOrder(tabOrder);
        button->SetAction(action);
        return button;
    }

    static TKeyPress Key(TKeyCode code) {
        TKeyPress press;
        press.Key = code;
        return press;
    }
    static TKeyPress Alt(char letter) {
        TKeyPress press = Key(TKeyCode::Char);
        press.Char = letter;
        press.Alt = true;
        return press;
    }

    TForm form{nullptr};
    TNotebook* notebook = nullptr;
    TPage* shown = nullptr;
    TPage* hidden = nullptr;
    TRadioButton* radios[3] = {};
    TButton* onHidden = nullptr;
    TButton* answer = nullptr;
    TButton* exit = nullptr;
    int hiddenRuns = 0, answerRuns = 0, exitRuns = 0;
};

TEST_F(Keyboard, TabVisitsTheShownEnabledStopsInTabOrderAroundTheForm) {
    // Tab order: the group (its first button, radios[1], while none is
    // checked), then "В&ыход", then "&Ответить"; the hidden page's button
    // never.
    struct TStep {
        const char* Name;
        const TControl* From;
        bool Forward;
        const TWinControl* To;
    };
    const TStep steps[] = {
        {"from_nothing", nullptr, true, radios[1]},     {"back_from_nothing", nullptr, false, answer},
        {"group_to_button", radios[1], true, exit},    {"button_to_button", exit, true, answer},
        {"wraps_around", answer, true, radios[1]},      {"back_wraps_around", radios[1], false, answer},
        {"back_into_the_group", exit, false, radios[1]}, {"from_the_form", &form, true, radios[1]},
        // A button of the group that is not its stop still leaves it.
        {"from_a_button_off_the_stop", radios[0], true, exit},
    };
    for (const TStep& s : steps) {
        SCOPED_TRACE(s.Name);
        EXPECT_EQ(form.NextTabStop(s.From, s.Forward), s.To);
    }
    EXPECT_EQ(form.FirstTabStop(), radios[1]);
}

TEST_F(Keyboard, TheGroupsStopFollowsItsCheckAndUnavailableStopsAreSkipped) {
    radios[0]->SetChecked(true);
    EXPECT_EQ(form.NextTabStop(exit, false), radios[0]);
    EXPECT_EQ(form.NextTabStop(answer, true), radios[0]);
    exit->SetEnabled(false);
    EXPECT_EQ(form.NextTabStop(radios[0], true), answer);
    shown->SetVisible(false);
    EXPECT_EQ(form.FirstTabStop(), answer);
    // Nothing but the control itself: Tab stays.
    EXPECT_EQ(form.NextTabStop(answer, true), nullptr);
    answer->SetEnabled(false);
    EXPECT_EQ(form.FirstTabStop(), nullptr);
}

TEST_F(Keyboard, EnterPressesTheFocusedButtonElseTheDefaultOnceWhileHeld) {
    struct TCase {
        const char* Name;
        TControl* Target;
        bool Repeat;
        int Answer, Exit;  // runs of each command
    };
    const TCase cases[] = {
        {"on_a_radio_button", radios[1], false, 1, 0},
        {"on_the_form", &form, false, 1, 0},
        {"on_the_default_button", answer, false, 1, 0},
        {"on_another_button", exit, false, 0, 1},
        {"held_on_a_radio_button", radios[1], true, 0, 0},
        {"held_on_a_button", exit, true, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        answerRuns = exitRuns = 0;
        TKeyPress enter = Key(TKeyCode::Enter);
        enter.Repeat = c.Repeat;
        EXPECT_TRUE(form.KeyDown(*c.Target, enter));
        EXPECT_EQ(answerRuns, c.Answer);
        EXPECT_EQ(exitRuns, c.Exit);
    }
    // An unavailable default button takes nothing; the key is still the form's.
    answer->Action()->SetEnabled(false);
    answerRuns = 0;
    EXPECT_TRUE(form.KeyDown(*radios[1], Key(TKeyCode::Enter)));
    EXPECT_EQ(answerRuns, 0);
}

TEST_F(Keyboard, CtrlOrAltLeavesTabAndEnterToTheDesktop) {
    for (TKeyCode code : {TKeyCode::Tab, TKeyCode::Enter})
        for (bool alt : {false, true}) {
            SCOPED_TRACE(std::to_string(int(code)) + (alt ? " alt" : " ctrl"));
            TKeyPress press = Key(code);
            (alt ? press.Alt : press.Ctrl) = true;
            EXPECT_FALSE(form.KeyDown(*radios[1], press));
        }
    EXPECT_EQ(answerRuns, 0);
}

TEST_F(Keyboard, ArrowsMoveAroundTheGroupAndCheckOnlyOnARadioButton) {
    struct TMove {
        TKeyCode Key;
        int From, To;
    };
    // Tab order: radios[1], radios[2], radios[0].
    const TMove moves[] = {{TKeyCode::Down, 1, 2}, {TKeyCode::Right, 2, 0}, {TKeyCode::Down, 0, 1},
                           {TKeyCode::Up, 1, 0},   {TKeyCode::Left, 0, 2}};
    for (const TMove& m : moves) {
        SCOPED_TRACE(std::to_string(m.From) + " to " + std::to_string(m.To));
        EXPECT_TRUE(form.KeyDown(*radios[m.From], Key(m.Key)));
        EXPECT_TRUE(radios[m.To]->Checked());
    }
    for (TControl* elsewhere : {static_cast<TControl*>(answer), static_cast<TControl*>(&form)})
        for (TKeyCode key : {TKeyCode::Left, TKeyCode::Up, TKeyCode::Right, TKeyCode::Down})
            EXPECT_FALSE(form.KeyDown(*elsewhere, Key(key)));
    EXPECT_TRUE(radios[2]->Checked());
}

TEST_F(Keyboard, AltWithTheUnderlinedLetterClicksItsButtonInEitherCase) {
    struct TCase {
        const char* Name;
        TKeyPress Press;
        bool Taken;
        int Answer, Exit, Hidden;
    };
    TKeyPress held = Alt("о"_cp1251[0]);
    held.Repeat = true;
    TKeyPress noAlt = Alt("о"_cp1251[0]);
    noAlt.Alt = false;
    const TCase cases[] = {
        {"lower_case", Alt("о"_cp1251[0]), true, 1, 0, 0},
        {"upper_case", Alt("О"_cp1251[0]), true, 1, 0, 0},
        {"inside_the_caption", Alt("Ы"_cp1251[0]), true, 0, 1, 0},
        {"held_down", held, true, 0, 0, 0},
        {"without_alt", noAlt, false, 0, 0, 0},
        {"a_letter_not_underlined", Alt("т"_cp1251[0]), false, 0, 0, 0},
        {"on_a_hidden_page", Alt("н"_cp1251[0]), false, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        answerRuns = exitRuns = hiddenRuns = 0;
        EXPECT_EQ(form.KeyDown(*radios[1], c.Press), c.Taken);
        EXPECT_EQ(answerRuns, c.Answer);
        EXPECT_EQ(exitRuns, c.Exit);
        EXPECT_EQ(hiddenRuns, c.Hidden);
    }
    // Unavailable, or an ampersand shown as itself: no accelerator.
    exit->SetEnabled(false);
    EXPECT_FALSE(form.KeyDown(*radios[1], Alt("ы"_cp1251[0])));
    answer->Action()->SetCaption("&&Ответить"_cp1251);
    EXPECT_FALSE(form.KeyDown(*radios[1], Alt("о"_cp1251[0])));
}

// Every letter of code page 1251 with a case of its own, upper in the
// caption and lower from the keyboard, and the other way round.
TEST_F(Keyboard, AcceleratorsFoldTheCaseOfEveryLetter) {
    const std::string_view upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯЂЃЉЊЌЋЏЎЈҐЄЇІЅ"_cp1251;
    const std::string_view lower = "abcdefghijklmnopqrstuvwxyzабвгдеёжзийклмнопрстуфхцчшщъыьэюяђѓљњќћџўјґєїіѕ"_cp1251;
    ASSERT_EQ(upper.size(), lower.size());
    exit->SetEnabled(false);  // its "ы" would take the key first
    for (std::size_t i = 0; i < upper.size(); ++i)
        for (const auto& [caption, typed] : {std::pair{upper[i], lower[i]}, std::pair{lower[i], upper[i]}}) {
            SCOPED_TRACE("letter " + std::to_string(i) + " of " + std::to_string(upper.size()));
            answer->Action()->SetCaption(std::string("&") + caption);
            answerRuns = 0;
            EXPECT_TRUE(form.KeyDown(*radios[1], Alt(typed)));
            EXPECT_EQ(answerRuns, 1);
        }
}

}  // namespace
