/*
 * Plays the questionnaire from the first command to the program's end, once for each row of
 * scores. A row supplies the six scores, the way the command is given and the rank expected. The
 * parameterised test runs only where a test file instantiates it with these rows, and it needs the
 * fixture's window to be open already.
 */
#include "CompletePass.h"

#include "ResourceStrings.h"
#include "ScoreProbe.h"

using namespace platform;

namespace testing_support {

// No row has rank 0, so the default argument keeps all six; Passes(2) drops the totals 25 and 15
// and leaves four.
std::vector<TPass> Passes(int exceptRank) {
    const TPass all[] = {
        {"zero_by_click", {0, 0, 0, 0, 0, 0}, THow::Click, 1},
        {"sixty_by_enter", {10, 10, 10, 10, 10, 10}, THow::Enter, 4},
        {"fortyfive_by_alt", {10, 10, 10, 5, 5, 5}, THow::Alt, 3},
        {"fifty", {10, 10, 10, 10, 10, 0}, THow::Click, 4},
        {"twentyfive", {5, 5, 5, 5, 5, 0}, THow::Enter, 2},
        {"fifteen_by_alt", {5, 5, 5, 0, 0, 0}, THow::Alt, 2},
    };
    std::vector<TPass> rows;
    for (const TPass& p : all)
        if (p.Rank != exceptRank) rows.push_back(p);
    return rows;
}

// GoogleTest accepts only letters, digits and underscores here, and no name twice in one
// instantiation.
std::string PassName(const ::testing::TestParamInfo<TPass>& info) { return info.param.Name; }

void PrintTo(const TPass& pass, std::ostream* out) {
    *out << pass.Name << " (scores " << ScoreList(pass.Scores) << ", ";
    PrintTo(pass.How, out);
    *out << ", rank " << pass.Rank << ")";
}

TEST_P(CompletePass, ScoresEveryAnswerAndShowsTheRank) {
    const TPass& pass = GetParam();
    RunCommand(pass.How);
    // Summed apart from the window's own score and compared after each answer: fortyfive_by_alt
    // goes 10, 20, 30, 35, 40, 45.
    std::int32_t total = 0;
    for (int q = 0; q < 6; ++q) {
        SCOPED_TRACE("question " + std::to_string(q + 1));
        ASSERT_EQ(W().nbMain->PageIndex(), 1);
        ASSERT_EQ(QuestionOnScreen(), q);
        // From the second question on, this also shows that the previous choice was cleared.
        EXPECT_EQ(CheckedCount(), 0);
        EXPECT_EQ(ButtonText(), LoadResString(&SAnswerCaption));
        EXPECT_FALSE(ButtonEnabled());
        ExpectSlotsShowTheirAnswers(q);

        Choose(SlotWithScore(pass.Scores[std::size_t(q)]));
        EXPECT_EQ(CheckedCount(), 1);
        EXPECT_TRUE(ButtonEnabled());
        RunCommand(pass.How);
        total += pass.Scores[std::size_t(q)];
        EXPECT_EQ(ScoreOf(W()), total);
    }
    ASSERT_EQ(W().nbMain->PageIndex(), 2);
    EXPECT_TRUE(driver->NativeVisible(*W().laRankText));
    EXPECT_EQ(driver->NativeText(*W().laFrontRank), Ranks[pass.Rank].Name);
    EXPECT_EQ(driver->NativeText(*W().laBackRank), Ranks[pass.Rank].Name);
    EXPECT_EQ(W().laRankText->Caption(), Description(pass.Rank));
    EXPECT_EQ(ButtonText(), LoadResString(&SExitCaption));
    EXPECT_TRUE(ButtonEnabled());

    // Set before the command, which may raise a box while it runs; the empty list afterwards
    // proves that none appeared.
    driver->AnswerMessageBoxes(IDNO);
    RunCommand(pass.How);
    EXPECT_TRUE(driver->TakeBoxesSeen().empty());
    EXPECT_FALSE(driver->NativeVisible(W()));
    EXPECT_TRUE(Application->Terminated());
}

}  // namespace testing_support
