// The window in a module whose description 2 is empty.
#include "CompletePass.h"

using namespace platform;
using namespace testing_support;

namespace {

using EmptyDescription = WindowFixture;

TEST_F(EmptyDescription, ShowsTheRankWithAnEmptyText) {
    ASSERT_TRUE(Description(2).empty());
    driver->AnswerMessageBoxes(IDOK);
    RunCommand(THow::Click);
    AnswerAll({5, 5, 5, 5, 5, 0});  // 25: rank 2

    EXPECT_TRUE(driver->TakeBoxesSeen().empty());
    ASSERT_EQ(W().nbMain->PageIndex(), 2);
    EXPECT_EQ(driver->NativeText(*W().laFrontRank), Ranks[2].Name);
    EXPECT_EQ(driver->NativeText(*W().laBackRank), Ranks[2].Name);
    EXPECT_EQ(driver->NativeText(*W().laRankText), "");
    EXPECT_TRUE(driver->NativeVisible(*W().laRankText));
    EXPECT_TRUE(ButtonEnabled());
}

// The passes to the other ranks keep their texts.
INSTANTIATE_TEST_SUITE_P(OtherRanks, CompletePass, ::testing::ValuesIn(Passes(2)), PassName);

}  // namespace
