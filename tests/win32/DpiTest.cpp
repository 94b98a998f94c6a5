// The window on a screen of 144 dots per inch (dpi-run.sh sets up a wine
// prefix that says so): the layout, laid out for 96, and every font grow by
// half, and the process sees the real density rather than a virtualised 96.
#include <cmath>

#include "../window/Pass.h"
#include "PagePicture.h"
#include "platform/Win32Native.h"

using namespace platform;
using namespace testing_support;

namespace {

using Dpi = WindowFixture;

RECT InParent(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

int NativeFontHeight(HWND hwnd) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfHeight;
}

// Scaled by 3/2, give or take the rounding of one pixel.
void ExpectScaled(int actual, int designed) { EXPECT_NEAR(actual, designed * 1.5, 1.0) << "designed " << designed; }

TEST_F(Dpi, ScreenIs144) {
    HDC dc = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 144);
    ReleaseDC(nullptr, dc);
    EXPECT_EQ(W().PixelsPerInch(), 144);
}

TEST_F(Dpi, ClientAreaAndControlsScale) {
    EXPECT_EQ(driver->NativeClientWidth(W()), 708);
    EXPECT_EQ(driver->NativeClientHeight(W()), 471);
    EXPECT_FALSE(driver->NativeResizable(W()));

    struct TPlace {
        TControl* Control;
        int Left, Top, Width, Height;  // as laid out for 96 dpi
    };
    RunCommand(THow::Click);  // the question page, so its controls show
    const TPlace windowed[] = {
        {W().nbMain, 8, 8, 453, 265},     {W().bnClick, 389, 281, 75, 25},  {W().rbAnswer1, 16, 88, 20, 20},
        {W().rbAnswer2, 16, 144, 20, 20}, {W().rbAnswer3, 16, 200, 20, 20},
    };
    for (const TPlace& p : windowed) {
        SCOPED_TRACE(p.Control->Name());
        const RECT r = InParent(win32::NativeHandle(*p.Control));
        ExpectScaled(r.left, p.Left);
        ExpectScaled(r.top, p.Top);
        ExpectScaled(r.right - r.left, p.Width);
        ExpectScaled(r.bottom - r.top, p.Height);
    }
    // Labels have no window: their parent paints them where the core says.
    const TPlace labels[] = {{W().laQuestion, 8, 8, 437, 64}, {W().laAnswer2, 36, 144, 401, 48}};
    for (const TPlace& p : labels) {
        SCOPED_TRACE(p.Control->Name());
        ExpectScaled(p.Control->Left(), p.Left);
        ExpectScaled(p.Control->Top(), p.Top);
        ExpectScaled(p.Control->Width(), p.Width);
        ExpectScaled(p.Control->Height(), p.Height);
    }
    // Slot and answer still start at the same top edge.
    EXPECT_EQ(W().rbAnswer2->Top(), W().laAnswer2->Top());
}

TEST_F(Dpi, FontsScale) {
    // The button's window uses the form's font, -11 at 96 dpi.
    ExpectScaled(NativeFontHeight(win32::NativeHandle(*W().bnClick)), -11);
    ExpectScaled(W().laAnswer1->Font().Height, -13);
    ExpectScaled(W().laFrontTitle->Font().Height, -24);
    // The painted title is as tall as its font: a -24 font's capitals span
    // some 17 rows, the scaled one's some 26.
    const TPagePicture picture(win32::NativeHandle(*W().nbMain->Pages(0)));
    const TLabel& title = *W().laFrontTitle;
    const RECT box{title.Left(), title.Top(), title.Left() + title.Width(), title.Top() + title.Height()};
    // The heading's colour is what fills the most of its box besides the page.
    const std::vector<COLORREF> solids = picture.Solids(box, GetSysColor(COLOR_BTNFACE), 1);
    ASSERT_FALSE(solids.empty());
    const auto ink = picture.Count(solids[0], box);
    ASSERT_GT(ink.Pixels, 50);
    EXPECT_GE(ink.Bottom - ink.Top, 22);
}

}  // namespace
