// The window from a form whose radio buttons carry their Tags in another
// order than their places: rbAnswer1 presents answer 3, rbAnswer2 answer 1,
// rbAnswer3 answer 2. A slot that found its answer by its position would
// show and score the wrong one.
#include "Pass.h"
#include "ScoreProbe.h"

using namespace platform;
using namespace testing_support;

namespace {

using ShuffledTags = WindowFixture;

TEST_F(ShuffledTags, EachSlotShowsAndScoresTheAnswerOfItsTag) {
    ASSERT_EQ(W().rbAnswer1->Tag(), 3);
    ASSERT_EQ(W().rbAnswer2->Tag(), 1);
    ASSERT_EQ(W().rbAnswer3->Tag(), 2);
    TRadioButton* const slots[] = {W().rbAnswer1, W().rbAnswer2, W().rbAnswer3};
    RunCommand(THow::Click);
    std::int32_t total = 0;
    for (int q = 0; q < 6; ++q) {
        SCOPED_TRACE("question " + std::to_string(q + 1));
        ASSERT_EQ(QuestionOnScreen(), q);
        ExpectSlotsShowTheirAnswers(q);
        // Each slot in turn, so that every place is chosen twice.
        TRadioButton& chosen = *slots[q % 3];
        Choose(chosen);
        RunCommand(THow::Click);
        total += Questions[q].Answers[int(chosen.Tag())].Score;
        EXPECT_EQ(ScoreOf(W()), total);
    }
    EXPECT_EQ(W().nbMain->PageIndex(), 2);
}

}  // namespace
