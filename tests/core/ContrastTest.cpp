// Contrast of colours, and colours moved just far enough to reach one.
#include <gtest/gtest.h>

#include "platform/Graphics.h"

using namespace platform;

namespace {

TEST(Contrast, RatiosOfKnownPairs) {
    struct TCase {
        TColor A, B;
        double Ratio;
    } cases[] = {
        {0x000000, 0xFFFFFF, 21.0},
        {0xFFFFFF, 0x000000, 21.0},  // either order
        {0x777777, 0xFFFFFF, 4.48},
        {0xC0C0C0, 0xC0C0C0, 1.0},
        {0x8A6012, 0x202022, 2.37},  // a dark scheme's highlight on its window (BGR)
    };
    for (const TCase& c : cases) EXPECT_NEAR(ContrastRatio(c.A, c.B), c.Ratio, 0.01) << std::hex << c.A << " on " << c.B;
}

TEST(Contrast, MovesOnlyAsFarAsNeeded) {
    struct TCase {
        const char* Name;
        TColor Color, Ground;
        double Ratio;
        bool Darker;  // which way it must go
    } cases[] = {
        {"dark scheme heading", 0x8A6012, 0x202022, 3.0, false},
        {"dark scheme shadow", 0x2E2F30, 0x202022, 2.0, false},
        {"light scheme heading", 0xC68C30, 0xEFEFEF, 4.5, true},
        {"grey on mid grey", 0x909090, 0x808080, 3.0, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TColor moved = WithContrast(c.Color, c.Ground, c.Ratio);
        EXPECT_GE(ContrastRatio(moved, c.Ground), c.Ratio);
        EXPECT_LT(ContrastRatio(moved, c.Ground), c.Ratio + 0.15) << "went farther than needed";
        const int before = (c.Color & 0xFF) + (c.Color >> 8 & 0xFF) + (c.Color >> 16 & 0xFF);
        const int after = (moved & 0xFF) + (moved >> 8 & 0xFF) + (moved >> 16 & 0xFF);
        EXPECT_EQ(after < before, c.Darker);
    }
}

TEST(Contrast, LeavesEnoughAlone) {
    EXPECT_EQ(WithContrast(0x800000, 0xC0C0C0, 3.0), 0x800000);
    EXPECT_EQ(WithContrast(0x000000, 0xFFFFFF, 21.0), 0x000000);
}

TEST(Contrast, StopsAtBlackOrWhite) {
    // White has no more than about 10:1 against dark grey.
    EXPECT_EQ(WithContrast(0x808080, 0x404040, 15.0), 0xFFFFFF);
}

}  // namespace
