#include "CompletePass.h"
#include "ResourceStrings.h"
#include "ScoreProbe.h"

using namespace platform;
using namespace testing_support;

namespace {

using WindowTest = WindowFixture;

TEST_F(WindowTest, OpensOnTheStartPageAsAFixedDialog) {
    EXPECT_EQ(driver->NativeText(W()), "Тест"_cp1251);
    EXPECT_EQ(driver->NativeClientWidth(W()), 472);
    EXPECT_EQ(driver->NativeClientHeight(W()), 314);
    EXPECT_FALSE(driver->NativeResizable(W()));
    EXPECT_EQ(W().nbMain->PageIndex(), 0);
    EXPECT_TRUE(driver->NativeVisible(*W().laText));
    EXPECT_FALSE(driver->NativeVisible(*W().laQuestion));
    EXPECT_FALSE(W().laFrontTitle->Caption().empty());
    EXPECT_EQ(driver->NativeText(*W().laBackTitle), driver->NativeText(*W().laFrontTitle));
    EXPECT_EQ(ButtonText(), LoadResString(&SStartCaption));
    EXPECT_TRUE(ButtonEnabled());
}

TEST_F(WindowTest, FormCarriesItsLayout) {
    struct TPlace {
        TControl* Control;
        int Left, Top, Width, Height;
    };
    const TPlace places[] = {
        {W().nbMain, 8, 8, 453, 265},        {W().bnClick, 389, 281, 75, 25},    {W().laBackTitle, 10, 10, 435, 30},
        {W().laFrontTitle, 8, 8, 435, 30},   {W().laText, 8, 48, 437, 209},      {W().laQuestion, 8, 8, 437, 64},
        {W().laAnswer1, 36, 88, 401, 48},    {W().laAnswer2, 36, 144, 401, 48},  {W().laAnswer3, 36, 200, 401, 48},
        {W().rbAnswer1, 16, 88, 20, 20},     {W().rbAnswer2, 16, 144, 20, 20},   {W().rbAnswer3, 16, 200, 20, 20},
        {W().laBackRank, 10, 10, 435, 30},   {W().laFrontRank, 8, 8, 435, 30},   {W().laRankText, 8, 48, 437, 209},
    };
    for (const TPlace& p : places) {
        SCOPED_TRACE(p.Control->Name());
        EXPECT_EQ(p.Control->Left(), p.Left);
        EXPECT_EQ(p.Control->Top(), p.Top);
        EXPECT_EQ(p.Control->Width(), p.Width);
        EXPECT_EQ(p.Control->Height(), p.Height);
    }
    EXPECT_EQ(W().rbAnswer1->Tag(), 1);
    EXPECT_EQ(W().rbAnswer2->Tag(), 2);
    EXPECT_EQ(W().rbAnswer3->Tag(), 3);
    EXPECT_TRUE(W().bnClick->Default());
    EXPECT_EQ(W().bnClick->Action(), W().acClick);
    // The shadow lies under the front text: created first, 2 px right and down.
    EXPECT_EQ(W().laBackTitle->Font().Color, clInactiveCaption);
    EXPECT_EQ(W().laFrontTitle->Font().Color, clActiveCaption);
    EXPECT_TRUE(W().laFrontTitle->Transparent());
    EXPECT_TRUE(W().laBackTitle->Transparent());
    EXPECT_EQ(W().laQuestion->Font().Style, fsBold);
    EXPECT_EQ(W().laAnswer1->Font().Height, -13);
    EXPECT_EQ(W().bnClick->Font().Height, -11);
    EXPECT_EQ(W().nbMain->PageCount(), 3);
    EXPECT_EQ(W().nbMain->Pages(0)->Caption(), "Start");
    EXPECT_EQ(W().nbMain->Pages(1)->Caption(), "Question");
    EXPECT_EQ(W().nbMain->Pages(2)->Caption(), "Done");
}

INSTANTIATE_TEST_SUITE_P(Totals, CompletePass, ::testing::ValuesIn(Passes()), PassName);

TEST_F(WindowTest, CommandDoesNothingWithoutAnAnswer) {
    RunCommand(THow::Click);
    ASSERT_EQ(QuestionOnScreen(), 0);
    for (THow how : {THow::Click, THow::Enter, THow::Alt}) {
        RunCommand(how);
        EXPECT_EQ(QuestionOnScreen(), 0);
        EXPECT_EQ(W().nbMain->PageIndex(), 1);
    }
}

TEST_F(WindowTest, RadioButtonsFormOneGroup) {
    RunCommand(THow::Click);
    Choose(*W().rbAnswer2);
    Choose(*W().rbAnswer3);
    EXPECT_FALSE(driver->NativeChecked(*W().rbAnswer1));
    EXPECT_FALSE(driver->NativeChecked(*W().rbAnswer2));
    EXPECT_TRUE(driver->NativeChecked(*W().rbAnswer3));
    // The next question clears the choice, natively too.
    RunCommand(THow::Enter);
    EXPECT_EQ(QuestionOnScreen(), 1);
    EXPECT_EQ(CheckedCount(), 0);
}

// An answer's text is its radio button's caption to the mouse: a click on
// it chooses the answer and gives it the focus; the question's text is no
// answer. The command then takes the answer clicked.
TEST_F(WindowTest, ClickOnAnAnswersTextChoosesIt) {
    RunCommand(THow::Click);
    const std::pair<TLabel*, TRadioButton*> slots[] = {
        {W().laAnswer3, W().rbAnswer3}, {W().laAnswer1, W().rbAnswer1}, {W().laAnswer2, W().rbAnswer2}};
    driver->ClickText(*W().laQuestion);
    EXPECT_EQ(CheckedCount(), 0);
    for (const auto& [label, radio] : slots) {
        SCOPED_TRACE(label->Name());
        driver->ClickText(*label);
        EXPECT_TRUE(radio->Checked());
        EXPECT_TRUE(driver->NativeChecked(*radio));
        EXPECT_TRUE(driver->NativeFocused(*radio));
        EXPECT_EQ(CheckedCount(), 1);
    }
    EXPECT_TRUE(ButtonEnabled());
    const int score = Questions[0].Answers[int(W().rbAnswer2->Tag())].Score;
    RunCommand(THow::Click);
    EXPECT_EQ(QuestionOnScreen(), 1);
    EXPECT_EQ(ScoreOf(W()), score);
}

TEST_F(WindowTest, KeyboardReachesTheAnswersThroughOneTabStop) {
    RunCommand(THow::Enter);
    // The group is one stop, the first button while none is checked; Tab
    // moves the focus and checks nothing.
    const auto tabTo = [&](TControl& target) {
        for (int i = 0; i < 4 && !driver->NativeFocused(target); ++i) driver->Press(TKey::Tab);
        return driver->NativeFocused(target);
    };
    ASSERT_TRUE(tabTo(*W().rbAnswer1));
    driver->Press(TKey::Tab);
    EXPECT_FALSE(driver->NativeFocused(*W().rbAnswer2));
    EXPECT_FALSE(driver->NativeFocused(*W().rbAnswer3));
    ASSERT_TRUE(tabTo(*W().rbAnswer1));
    EXPECT_EQ(CheckedCount(), 0);
    EXPECT_FALSE(ButtonEnabled());

    driver->Press(TKey::Space);
    EXPECT_TRUE(driver->NativeChecked(*W().rbAnswer1));
    driver->Press(TKey::Down);
    EXPECT_TRUE(driver->NativeFocused(*W().rbAnswer2));
    EXPECT_TRUE(driver->NativeChecked(*W().rbAnswer2));
    EXPECT_EQ(CheckedCount(), 1);
    driver->Press(TKey::Up);
    driver->Press(TKey::Up);
    EXPECT_TRUE(driver->NativeChecked(*W().rbAnswer3));  // wraps around
    EXPECT_EQ(CheckedCount(), 1);
    // From the group Tab goes on to the command; Back-Tab returns to the
    // checked button, the group's stop now.
    driver->Press(TKey::Tab);
    EXPECT_TRUE(driver->NativeFocused(*W().bnClick));
    driver->Press(TKey::BackTab);
    EXPECT_TRUE(driver->NativeFocused(*W().rbAnswer3));
    driver->Press(TKey::Enter);
    EXPECT_EQ(QuestionOnScreen(), 1);
}

// Ctrl or Alt with an arrow is the desktop's (a browser's history): the
// choice and the focus stay where they are.
TEST_F(WindowTest, ArrowsWithCtrlOrAltDoNothingInTheGroup) {
    RunCommand(THow::Enter);
    for (int i = 0; i < 4 && !driver->NativeFocused(*W().rbAnswer1); ++i) driver->Press(TKey::Tab);
    ASSERT_TRUE(driver->NativeFocused(*W().rbAnswer1));
    driver->Press(TKey::Down);
    ASSERT_TRUE(W().rbAnswer2->Checked());
    for (THeld held : {THeld::Ctrl, THeld::Alt})
        for (TKey key : {TKey::Up, TKey::Down, TKey::Left, TKey::Right}) {
            SCOPED_TRACE(std::string(held == THeld::Ctrl ? "ctrl " : "alt ") + std::to_string(int(key)));
            driver->PressHolding(held, key);
            EXPECT_TRUE(driver->NativeFocused(*W().rbAnswer2));
            EXPECT_TRUE(driver->NativeChecked(*W().rbAnswer2));
            EXPECT_EQ(CheckedCount(), 1);
        }
    EXPECT_EQ(QuestionOnScreen(), 0);
}

// On the last question a double click on "Ответить", or Enter held down,
// would also press "Выход", which takes the button's place as the result
// shows. Only after the double-click time does the command run again.
struct TEcho {
    const char* Name;
    void (*Act)(WindowFixture&);
};

constexpr int kDoubleClickTime = 400;

const TEcho kEchoes[] = {
    {"double_click", [](WindowFixture& f) { f.driver->DoubleClick(*f.W().bnClick); }},
    {"second_click_after_15ms",
     [](WindowFixture& f) {
         f.RunCommand(THow::Click);
         f.driver->Wait(15);
         f.RunCommand(THow::Click);
     }},
    {"enter_150ms_after_the_click",
     [](WindowFixture& f) {
         f.RunCommand(THow::Click);
         f.driver->Wait(150);
         f.RunCommand(THow::Enter);
     }},
    {"accelerator_after_the_click",
     [](WindowFixture& f) {
         f.RunCommand(THow::Click);
         f.RunCommand(THow::Alt);
     }},
    // Repeats for well past the double-click time.
    {"enter_held_down", [](WindowFixture& f) { f.driver->HoldKey(TKey::Enter, 5, kDoubleClickTime / 2); }},
};

class CommandEcho : public WindowFixture, public ::testing::WithParamInterface<TEcho> {};

TEST_P(CommandEcho, DoesNotEndTheProgramBeforeTheResultCanBeRead) {
    driver->SetDoubleClickTime(kDoubleClickTime);
    RunCommand(THow::Click);
    driver->Wait(kDoubleClickTime + 50);
    AnswerAll({0, 0, 0, 0, 0});
    Choose(SlotWithScore(0));
    driver->AnswerMessageBoxes(IDNO);

    GetParam().Act(*this);
    ASSERT_EQ(W().nbMain->PageIndex(), 2);
    EXPECT_EQ(W().laFrontRank->Caption(), Ranks[1].Name);
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(driver->NativeVisible(W()));

    driver->Wait(kDoubleClickTime + 50);
    RunCommand(THow::Click);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(driver->TakeBoxesSeen().empty());
}

INSTANTIATE_TEST_SUITE_P(LastQuestion, CommandEcho, ::testing::ValuesIn(kEchoes),
                         [](const auto& info) { return std::string(info.param.Name); });

// Without a change of page the command runs at once, however fast the user:
// from one question to the next, and on the first question once the
// double-click time after "Старт" has passed.
TEST_F(WindowTest, CommandRunsAtOnceWhileThePageStays) {
    driver->SetDoubleClickTime(kDoubleClickTime);
    RunCommand(THow::Click);
    driver->Wait(kDoubleClickTime + 50);
    for (int q = 0; q < 5; ++q) {
        Choose(SlotWithScore(10));
        RunCommand(q % 2 ? THow::Enter : THow::Click);
        ASSERT_EQ(QuestionOnScreen(), q + 1);
    }
    Choose(SlotWithScore(0));
    RunCommand(THow::Alt);
    EXPECT_EQ(W().laFrontRank->Caption(), Ranks[4].Name);
}

// Before the double-click time after "Старт" has passed, the first answer
// waits: the click could be the second half of the one on "Старт".
TEST_F(WindowTest, FirstAnswerRightAfterStartWaits) {
    driver->SetDoubleClickTime(kDoubleClickTime);
    RunCommand(THow::Enter);
    Choose(SlotWithScore(10));
    RunCommand(THow::Click);
    EXPECT_EQ(QuestionOnScreen(), 0);
    driver->Wait(kDoubleClickTime + 50);
    RunCommand(THow::Click);
    EXPECT_EQ(QuestionOnScreen(), 1);
}

// Whichever answer had the focus, the next question finds it on the group's
// Tab stop, the first answer, so Space chooses what the user sees focused.
TEST_F(WindowTest, NextQuestionBringsTheFocusToTheFirstAnswer) {
    RunCommand(THow::Enter);
    for (int i = 0; i < 4 && !driver->NativeFocused(*W().rbAnswer1); ++i) driver->Press(TKey::Tab);
    ASSERT_TRUE(driver->NativeFocused(*W().rbAnswer1));
    struct TStep {
        TKey Key;  // from the first answer to the one chosen
        int Presses;
        TRadioButton* Chosen;
    };
    const TStep steps[] = {{TKey::Up, 1, W().rbAnswer3}, {TKey::Down, 1, W().rbAnswer2}, {TKey::Space, 1, W().rbAnswer1}};
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.Chosen->Name());
        const int question = QuestionOnScreen();
        for (int i = 0; i < step.Presses; ++i) driver->Press(step.Key);
        ASSERT_TRUE(driver->NativeFocused(*step.Chosen));
        ASSERT_TRUE(driver->NativeChecked(*step.Chosen));
        driver->Press(TKey::Enter);
        ASSERT_EQ(QuestionOnScreen(), question + 1);
        EXPECT_TRUE(driver->NativeFocused(*W().rbAnswer1));
        EXPECT_EQ(CheckedCount(), 0);
    }
    driver->Press(TKey::Space);
    EXPECT_TRUE(driver->NativeChecked(*W().rbAnswer1));
    EXPECT_EQ(CheckedCount(), 1);
}

// A close request on each page, with each answer the box may get: only the
// question page asks, and only Yes there closes.
struct TCloseCase {
    const char* Name;
    int Page;
    int Answer;
    bool Asks;
    bool Closes;
};

class CloseRequest : public WindowFixture, public ::testing::WithParamInterface<TCloseCase> {};

TEST_P(CloseRequest, AsksOnlyDuringTheTest) {
    const TCloseCase& c = GetParam();
    if (c.Page >= 1) RunCommand(THow::Click);
    if (c.Page == 2) AnswerAll({0, 0, 0, 0, 0, 0});
    ASSERT_EQ(W().nbMain->PageIndex(), c.Page);
    driver->AnswerMessageBoxes(c.Answer);
    driver->RequestClose(W());

    EXPECT_EQ(driver->TakeBoxesSeen().size(), c.Asks ? 1u : 0u);
    EXPECT_EQ(driver->NativeVisible(W()), !c.Closes);
    EXPECT_EQ(Application->Terminated(), c.Closes);
    EXPECT_EQ(W().nbMain->PageIndex(), c.Page);
    // Abandoned, the test shows no result.
    if (c.Page == 1) {
        EXPECT_TRUE(W().laFrontRank->Caption().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CloseRequest,
    ::testing::Values(TCloseCase{"start_page", 0, IDNO, false, true},
                      TCloseCase{"question_yes", 1, IDYES, true, true},
                      TCloseCase{"question_no", 1, IDNO, true, false},
                      TCloseCase{"result_page", 2, IDNO, false, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WindowTest, NoKeepsTheQuestionItsChoiceAndTheScore) {
    RunCommand(THow::Click);
    AnswerAll({10, 10, 10});
    Choose(SlotWithScore(10));
    driver->AnswerMessageBoxes(IDNO);
    driver->RequestClose(W());

    const auto boxes = driver->TakeBoxesSeen();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Caption, LoadResString(&SConfirmTitle));
    EXPECT_EQ(boxes[0].Text, LoadResString(&SConfirmAbort));
    EXPECT_TRUE(boxes[0].YesNo);
    EXPECT_TRUE(boxes[0].Question);
    EXPECT_TRUE(driver->NativeVisible(W()));
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(QuestionOnScreen(), 3);
    EXPECT_TRUE(driver->NativeChecked(SlotWithScore(10)));

    // Only a kept score of 30 + 30 reaches the top rank.
    RunCommand(THow::Click);
    AnswerAll({10, 10});
    EXPECT_EQ(W().laFrontRank->Caption(), Ranks[4].Name);
}

TEST_F(WindowTest, SessionEndAsksOnTheQuestionPage) {
    if (!driver->HasSessionEnd()) GTEST_SKIP() << "no desktop session here to end";
    driver->AnswerMessageBoxes(IDNO);
    EXPECT_TRUE(driver->RequestEndSession());
    EXPECT_TRUE(driver->TakeBoxesSeen().empty());

    RunCommand(THow::Click);
    EXPECT_FALSE(driver->RequestEndSession());
    EXPECT_EQ(driver->TakeBoxesSeen().size(), 1u);
    EXPECT_EQ(QuestionOnScreen(), 0);
    driver->AnswerMessageBoxes(IDYES);
    EXPECT_TRUE(driver->RequestEndSession());
}

}  // namespace
