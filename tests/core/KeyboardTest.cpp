// The form's keyboard without a window: where Tab goes, what Enter, Space,
// the arrows and Alt with a letter press, what a held key does, and which
// keys the form leaves to what is around it.
#include <gtest/gtest.h>

#include <string>
#include <utility>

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
    // With Alt or Ctrl an arrow is the desktop's (a browser's history):
    // nothing moves in the group.
    for (TKeyCode key : {TKeyCode::Left, TKeyCode::Up, TKeyCode::Right, TKeyCode::Down})
        for (bool alt : {false, true}) {
            SCOPED_TRACE(std::to_string(int(key)) + (alt ? " alt" : " ctrl"));
            TKeyPress press = Key(key);
            (alt ? press.Alt : press.Ctrl) = true;
            EXPECT_FALSE(form.KeyDown(*radios[2], press));
            EXPECT_TRUE(radios[2]->Checked());
        }
}

TEST_F(Keyboard, SpaceClicksTheFocusedButtonOrChecksTheFocusedAnswerOnceWhileHeld) {
    TKeyPress space = Key(TKeyCode::Space);
    EXPECT_TRUE(form.KeyDown(*exit, space));
    EXPECT_EQ((std::pair{exitRuns, answerRuns}), (std::pair{1, 0}));
    EXPECT_TRUE(form.KeyDown(*radios[2], space));
    EXPECT_TRUE(radios[2]->Checked());
    space.Repeat = true;
    EXPECT_TRUE(form.KeyDown(*exit, space));
    EXPECT_EQ(exitRuns, 1);
    // On the form itself, with Ctrl or Alt, or on an unavailable button, it
    // is not the form's.
    space.Repeat = false;
    EXPECT_FALSE(form.KeyDown(form, space));
    space.Ctrl = true;
    EXPECT_FALSE(form.KeyDown(*exit, space));
    space.Ctrl = false;
    exit->SetEnabled(false);
    EXPECT_FALSE(form.KeyDown(*exit, space));
    EXPECT_EQ(exitRuns, 1);
}

// What TakesKey says is what KeyDown then does, and asking does nothing.
TEST_F(Keyboard, TakesKeyAnswersForKeyDownWithoutActing) {
    const auto with = [](TKeyPress press, bool shift, bool ctrl, bool alt) {
        press.Shift = shift;
        press.Ctrl = ctrl;
        press.Alt = alt;
        return press;
    };
    TKeyPress parenthesis = Key(TKeyCode::Char);  // "(", whose code point is the key code of Down
    parenthesis.Char = '(';
    struct TCase {
        const char* Name;
        TControl* Target;
        TKeyPress Press;
        bool Taken;
    };
    const TCase cases[] = {
        {"tab", radios[1], Key(TKeyCode::Tab), true},
        {"shift_tab", radios[1], with(Key(TKeyCode::Tab), true, false, false), true},
        {"ctrl_tab", radios[1], with(Key(TKeyCode::Tab), false, true, false), false},
        {"enter", radios[1], Key(TKeyCode::Enter), true},
        {"alt_enter", answer, with(Key(TKeyCode::Enter), false, false, true), false},
        {"space_on_a_button", exit, Key(TKeyCode::Space), true},
        {"space_on_an_answer", radios[1], Key(TKeyCode::Space), true},
        {"space_on_the_form", &form, Key(TKeyCode::Space), false},
        {"arrow_on_an_answer", radios[1], Key(TKeyCode::Down), true},
        {"arrow_on_a_button", answer, Key(TKeyCode::Down), false},
        {"alt_arrow", radios[1], with(Key(TKeyCode::Left), false, false, true), false},
        {"ctrl_arrow", radios[1], with(Key(TKeyCode::Right), false, true, false), false},
        {"alt_accelerator", radios[1], Alt("о"_cp1251[0]), true},
        {"ctrl_alt_accelerator", radios[1], with(Alt("о"_cp1251[0]), false, true, true), false},
        {"alt_with_a_letter_no_button_has", radios[1], Alt('d'), false},
        {"alt_parenthesis", radios[1], with(parenthesis, false, false, true), false},
        {"a_letter_typed", radios[1], Key(TKeyCode::Char), false},
        {"a_function_key", radios[1], Key(TKeyCode::Other), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        answerRuns = exitRuns = 0;
        for (TRadioButton* r : radios) r->SetChecked(false);
        EXPECT_EQ(form.TakesKey(*c.Target, c.Press), c.Taken);
        EXPECT_EQ(answerRuns + exitRuns, 0);
        for (TRadioButton* r : radios) EXPECT_FALSE(r->Checked());
        EXPECT_EQ(form.KeyDown(*c.Target, c.Press), c.Taken);
    }
}

// A window that is one part of a page: Tab past its last stop and Shift+Tab
// before its first go on in the page, and come back through either end.
TEST_F(Keyboard, AWindowInAPageLeavesTabAtItsEnds) {
    form.SetTabCycles(false);
    TKeyPress back = Key(TKeyCode::Tab);
    back.Shift = true;
    // Tab order: radios[1], exit, answer.
    struct TCase {
        const char* Name;
        TControl* From;
        bool Forward;
        bool Taken;
    };
    const TCase cases[] = {
        {"past_the_last", answer, true, false},   {"before_the_first", radios[1], false, false},
        {"within", radios[1], true, true},        {"back_within", answer, false, true},
        {"into_the_first", &form, true, true},    {"into_the_last", &form, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(form.KeyDown(*c.From, c.Forward ? Key(TKeyCode::Tab) : back), c.Taken);
    }
    // A single stop leaves Tab both ways; a desktop window keeps it there.
    shown->SetVisible(false);
    exit->SetEnabled(false);
    EXPECT_FALSE(form.KeyDown(*answer, Key(TKeyCode::Tab)));
    EXPECT_FALSE(form.KeyDown(*answer, back));
    form.SetTabCycles(true);
    EXPECT_TRUE(form.KeyDown(*answer, Key(TKeyCode::Tab)));
    EXPECT_TRUE(form.KeyDown(*answer, back));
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

// Alt with the key that carries the letter on the Russian layout while a
// Latin one is active: J is "о", Y is "н". What the layout typed comes first.
TEST_F(Keyboard, AcceleratorsAnswerByTheKeyOnAnotherLayout) {
    TKeyPress j = Alt('j');
    j.RussianLetter = "о"_cp1251[0];
    EXPECT_TRUE(form.KeyDown(*radios[1], j));
    EXPECT_EQ(answerRuns, 1);
    answer->Action()->SetCaption("&Jump"_cp1251);
    exit->Action()->SetCaption("&Окно"_cp1251);
    EXPECT_TRUE(form.KeyDown(*radios[1], j));
    EXPECT_EQ((std::pair{answerRuns, exitRuns}), (std::pair{2, 0}));
    // A box's letters, with Alt or without.
    TKeyPress y = Key(TKeyCode::Char);
    y.Char = 'y';
    y.RussianLetter = "н"_cp1251[0];
    EXPECT_TRUE(IsAccelerator(AnsiString("&Нет"_cp1251), y));
    EXPECT_FALSE(IsAccelerator(AnsiString("&Да"_cp1251), y));
    y.RussianLetter = 0;
    EXPECT_FALSE(IsAccelerator(AnsiString("&Нет"_cp1251), y));
}

TEST(Captions, SplitAroundTheAccelerator) {
    struct TCase {
        const char* Caption;
        const char* Before;
        char Letter;
        const char* After;
    };
    const TCase cases[] = {
        {"&Yes", "", 'Y', "es"},           {"E&xit", "E", 'x', "it"},        {"None", "None", 0, ""},
        {"A && B", "A & B", 0, ""},        {"&&&Go", "&", 'G', "o"},         {"a&b&c", "a", 'b', "&c"},
        {"End&", "End&", 0, ""},           {"", "", 0, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        const TAcceleratedCaption parts = SplitCaption(c.Caption);
        EXPECT_EQ(parts.Before, c.Before);
        EXPECT_EQ(parts.Letter, c.Letter);
        EXPECT_EQ(parts.After, c.After);
    }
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
