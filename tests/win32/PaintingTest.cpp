// What the Win32 backend paints: the shadowed headings, read back as pixels
// from the page drawn into a bitmap.
#include <algorithm>
#include <cstdio>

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

// Unavailable, the command's caption greys as a plain system button's does,
// and takes its colour again once an answer is chosen.
TEST_F(Painting, UnavailableAnswerLooksUnavailable) {
    RunCommand(THow::Click);
    ASSERT_FALSE(ButtonEnabled());
    HWND button = win32::NativeHandle(*W().bnClick);
    RECT r;
    GetClientRect(button, &r);
    const RECT inside{4, 4, r.right - 4, r.bottom - 4};
    const COLORREF off = TPagePicture(button).Ink(inside);

    wchar_t text[64];
    GetWindowTextW(button, text, 64);
    HWND plain = CreateWindowExW(0, L"BUTTON", text, WS_POPUP | BS_PUSHBUTTON | WS_DISABLED, 0, 0, r.right, r.bottom,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(plain, WM_SETFONT, SendMessageW(button, WM_GETFONT, 0, 0), FALSE);
    const COLORREF plainOff = TPagePicture(plain).Ink(inside);
    DestroyWindow(plain);

    Choose(*W().rbAnswer1);
    ASSERT_TRUE(ButtonEnabled());
    const COLORREF on = TPagePicture(button).Ink(inside);
    std::printf("caption ink: unavailable %06lx, available %06lx, a plain unavailable button %06lx\n", off, on,
                plainOff);
    EXPECT_EQ(off, plainOff);
    EXPECT_GT(std::abs(TPagePicture::Luma(off) - TPagePicture::Luma(on)), 50);
}

}  // namespace
