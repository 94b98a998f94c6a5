// The rank rule over content whose answers score -20, 1 and 10.
#include "Pass.h"

using namespace platform;
using namespace testing_support;

namespace {

struct TCase {
    const char* Name;
    // One score per question, in order; each must be among the scores that question's answers
    // offer.
    std::vector<int> Scores;
    int Rank;
};

void PrintTo(const TCase& c, std::ostream* out) {
    *out << c.Name << " (scores " << ScoreList(c.Scores) << ", rank " << c.Rank << ")";
}

class RankRule : public WindowFixture, public ::testing::WithParamInterface<TCase> {};

// The command leaves the start page before the answers are given. Reaching page 2 is asserted
// first, since the headings are filled only with the result.
TEST_P(RankRule, PicksTheHighestRankHoldingTheTotal) {
    RunCommand(THow::Click);
    AnswerAll(GetParam().Scores);
    ASSERT_EQ(W().nbMain->PageIndex(), 2);
    EXPECT_EQ(W().laFrontRank->Caption(), Ranks[GetParam().Rank].Name);
    EXPECT_EQ(W().laBackRank->Caption(), W().laFrontRank->Caption());
    EXPECT_EQ(W().laRankText->Caption(), Description(GetParam().Rank));
}

// The expected ranks are written out. -20 + 10 + 10 + 10 + 1 + 1 = 12 falls between ranges and
// gets rank 1, as does -120; 40 + 1 - 20 = 21 lies in two ranges and gets the higher, 3. The names
// become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Totals, RankRule,
    ::testing::Values(TCase{"negative_in_no_range", {-20, -20, -20, -20, -20, -20}, 1},
                      TCase{"six_in_rank1", {1, 1, 1, 1, 1, 1}, 1},
                      TCase{"twelve_in_a_gap", {-20, 10, 10, 10, 1, 1}, 1},
                      TCase{"fifteen_lower_bound", {10, 1, 1, 1, 1, 1}, 2},
                      TCase{"twentyone_overlap_goes_higher", {10, 10, 10, 10, 1, -20}, 3},
                      TCase{"twentyfour_overlap_goes_higher", {10, 10, 1, 1, 1, 1}, 3},
                      TCase{"fortytwo", {10, 10, 10, 10, 1, 1}, 3},
                      TCase{"fiftyone", {10, 10, 10, 10, 10, 1}, 4},
                      TCase{"sixty", {10, 10, 10, 10, 10, 10}, 4}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
