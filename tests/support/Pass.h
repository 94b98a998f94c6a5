// A fixture that opens the real test window and takes it through the test
// as a user would, through the backend's test driver.
#pragma once

#include <gtest/gtest.h>

#include "Driver.h"
#include "fMain.h"

namespace testing_support {

enum class THow { Click, Enter, Alt };
// For a failing case of a table: "by click", "Yes", "{0, 5, 10}".
void PrintTo(THow how, std::ostream* out);
std::string AnswerName(int id);
std::string ScoreList(const std::vector<int>& scores);

// Public, so that the cases of a data table can drive it.
class WindowFixture : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    TfmMain& W() { return *fmMain; }
    // The index of the question on screen, -1 when none matches.
    int QuestionOnScreen();
    // The radio button presenting the answer with this score, or this number.
    platform::TRadioButton& SlotWithScore(int score);
    platform::TRadioButton& SlotOfAnswer(int answer);
    void Choose(platform::TRadioButton& radio) { driver->Click(radio); }
    // Runs the window's command as the user would: a click on the button,
    // Enter, or Alt with the caption's underlined letter.
    void RunCommand(THow how);
    // Chooses the answers with these scores and confirms each.
    void AnswerAll(const std::vector<int>& scores, THow how = THow::Click);
    // What the command button shows and whether it can be pressed.
    std::string ButtonText() { return driver->NativeText(*W().bnClick); }
    bool ButtonEnabled() { return driver->NativeEnabled(*W().bnClick); }
    int CheckedCount();
    // Each slot's label shows, natively, the answer that its radio button's
    // Tag names.
    void ExpectSlotsShowTheirAnswers(int question);
    // Description n as the module stores it.
    static platform::AnsiString Description(int n);

    std::unique_ptr<TDriver> driver;
};

}  // namespace testing_support
