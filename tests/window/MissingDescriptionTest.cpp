// The window in a module whose description 3 is missing.
#include "CompletePass.h"

using namespace platform;
using namespace testing_support;

namespace {

using MissingDescription = WindowFixture;

TEST_F(MissingDescription, IsReportedAndTheQuestionStays) {
    RunCommand(THow::Click);
    AnswerAll({10, 10, 10, 0, 0});
    Choose(SlotWithScore(0));
    driver->AnswerMessageBoxes(IDOK);
    RunCommand(THow::Click);

    const auto boxes = driver->TakeBoxesSeen();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "resource 3 of type RCDATA not found");
    EXPECT_TRUE(boxes[0].Error);
    EXPECT_EQ(W().nbMain->PageIndex(), 1);
    EXPECT_EQ(QuestionOnScreen(), 5);
    EXPECT_TRUE(W().laFrontRank->Caption().empty());
    EXPECT_TRUE(W().laBackRank->Caption().empty());
    EXPECT_TRUE(W().laRankText->Caption().empty());
    // The program carries on: the window still answers.
    EXPECT_TRUE(ButtonEnabled());
    driver->AnswerMessageBoxes(IDYES);
    driver->RequestClose(W());
    EXPECT_EQ(driver->TakeBoxesSeen().size(), 1u);
}

// The passes to the other ranks still show their results.
INSTANTIATE_TEST_SUITE_P(OtherRanks, CompletePass, ::testing::ValuesIn(Passes(3)), PassName);

}  // namespace
