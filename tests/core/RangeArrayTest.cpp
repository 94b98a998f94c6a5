// Tables indexed in the numbers the program talks in, checked at both ends.
#include <gtest/gtest.h>

#include "platform/RangeArray.h"

using namespace platform;

namespace {

using TRanked = RangeArray<const char*, 1, 4>;
// The outer braces open the struct, the inner ones its public items array; the first text answers
// to index 1, not 0.
constexpr TRanked kRanked{{"one", "two", "three", "four"}};

TEST(RangeArray, IndexesFromItsLowBound) {
    EXPECT_STREQ(kRanked[1], "one");
    EXPECT_STREQ(kRanked[4], "four");
    // Usable in constant expressions: the content tables are constants.
    static_assert(kRanked[TRanked::kLow][0] == 'o' && kRanked[TRanked::kHigh][0] == 'f');

    // Both bounds are inclusive, so 0..5 holds six elements. With a low bound of 0 the index
    // equals the position in items, which lets the raw array confirm where the write landed.
    RangeArray<int, 0, 5> zeroBased{};
    zeroBased[5] = 7;
    EXPECT_EQ(zeroBased.items[5], 7);
}

TEST(RangeArray, AnIndexOutsideTheBoundsThrowsNamingBoth) {
    const struct {
        int Index;
        const char* Message;
    } cases[] = {
        {0, "index 0 outside 1..4"},
        {5, "index 5 outside 1..4"},
        {-1, "index -1 outside 1..4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Index);
        try {
            (void)kRanked[c.Index];
            ADD_FAILURE() << "no exception";
        } catch (const ERangeError& e) {
            EXPECT_STREQ(e.what(), c.Message);
        }
    }
    // The checked access must throw on writes as well: 6 is the first index past the end, -1 the
    // last before the start.
    RangeArray<int, 0, 5> zeroBased{};
    EXPECT_THROW(zeroBased[6] = 1, ERangeError);
    EXPECT_THROW(zeroBased[-1] = 1, ERangeError);
}

}  // namespace
