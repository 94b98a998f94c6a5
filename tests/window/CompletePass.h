// Whole passes through the window to the result page, one row per total:
// the window's own tests run every row, a module with a damaged description
// the rows that do not reach that description.
#pragma once

#include <vector>

#include "Pass.h"

namespace testing_support {

struct TPass {
    const char* Name;
    std::vector<int> Scores;  // the score chosen on each question
    THow How;
    int Rank;
};

// Every row, or those whose rank is not the one given.
std::vector<TPass> Passes(int exceptRank = 0);
std::string PassName(const ::testing::TestParamInfo<TPass>& info);
void PrintTo(const TPass& pass, std::ostream* out);

class CompletePass : public WindowFixture, public ::testing::WithParamInterface<TPass> {};

}  // namespace testing_support
