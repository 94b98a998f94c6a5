// The size a label draws its text at when the text would overflow its box.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Graphics.h"

using namespace platform;

namespace {

TEST(TextFit, FirstSizeThatFitsFromTheTop) {
    struct TCase {
        const char* Name;
        int Pixels;
        int LargestFitting;  // every size up to this fits
        int Expected;
    } cases[] = {
        {"fits as it is", 13, 13, 13},
        {"one step smaller", 13, 12, 12},
        {"down to the floor", 13, 10, 10},     // 13 * 7 / 10 = 9.1: the floor is 10
        {"never below the floor", 13, 6, 10},  // stays at the floor, though still too big
        {"heading", 24, 20, 20},
        {"heading below its floor", 24, 12, 17},
        {"small fonts keep 8", 10, 5, 8},
        {"smaller than 8 stays", 7, 3, 7},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FittingPixelSize(c.Pixels, [&](int size) { return size <= c.LargestFitting; }), c.Expected);
    }
}

TEST(TextFit, TriesLargestFirstOneStepAtATime) {
    std::vector<int> tried;
    FittingPixelSize(13, [&](int size) {
        tried.push_back(size);
        return false;
    });
    EXPECT_EQ(tried, (std::vector<int>{13, 12, 11}));
}

}  // namespace
