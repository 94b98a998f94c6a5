// What the Win32 backend paints: the shadowed headings, read back as pixels
// from the page drawn into a bitmap.
#include <algorithm>

#include "../window/Pass.h"
#include "PagePicture.h"
#include "platform/Win32Native.h"

using namespace platform;
using namespace testing_support;

namespace {

RECT Around(const TControl& a, const TControl& b) {
    return {std::min(a.Left(), b.Left()), std::min(a.Top(), b.Top()), std::max(a.Left() + a.Width(), b.Left() + b.Width()),
            std::max(a.Top() + a.Height(), b.Top() + b.Height())};
}

using Painting = WindowFixture;

// The front text lies over its shadow, which shows 2 px to the lower right:
// both colours are there, the front one wins where they overlap, and what
// is left of the shadow lies right of and below the front text.
void ExpectShadowed(TPage& page, TLabel& back, TLabel& front) {
    ASSERT_NE(win32::NativeHandle(page), nullptr);
    const TPagePicture picture(win32::NativeHandle(page));
    const RECT heading = Around(back, front);
    const auto fore = picture.Count(GetSysColor(COLOR_ACTIVECAPTION), heading);
    const auto shadow = picture.Count(GetSysColor(COLOR_INACTIVECAPTION), heading);
    EXPECT_GT(fore.Pixels, 50);
    EXPECT_GT(shadow.Pixels, 50);
    EXPECT_GT(fore.Pixels, shadow.Pixels);
    EXPECT_GT(shadow.MeanX, fore.MeanX);
    EXPECT_GT(shadow.MeanY, fore.MeanY);
    // Nothing of either outside the heading: the page is its own colour.
    const RECT below{0, heading.bottom, 10000, 10000};
    EXPECT_EQ(picture.Count(GetSysColor(COLOR_ACTIVECAPTION), below).Pixels, 0);
    EXPECT_GT(picture.Count(GetSysColor(COLOR_BTNFACE), below).Pixels, 0);
}

TEST_F(Painting, TitleIsShadowed) {
    ExpectShadowed(*W().nbMain->Pages(0), *W().laBackTitle, *W().laFrontTitle);
}

TEST_F(Painting, RankIsShadowed) {
    RunCommand(THow::Click);
    AnswerAll({5, 5, 5, 5, 5, 5});
    ASSERT_EQ(W().nbMain->PageIndex(), 2);
    ExpectShadowed(*W().nbMain->Pages(2), *W().laBackRank, *W().laFrontRank);
}

}  // namespace
