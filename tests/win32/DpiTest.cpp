// The window on a screen of 144 dots per inch (dpi-run.sh sets up a wine
// prefix that says so): the layout, laid out for 96, and every font grow by
// half, and the process sees the real density rather than a virtualised 96.
// Moved to a monitor of another density (sent by hand: wine has one
// monitor), the window is laid out again for it.
#include <cmath>

#include "Pass.h"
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

// Aware of each monitor's density where the system can say so, else of the
// system's, as the system tells the process itself.
TEST_F(Dpi, ProcessIsAwareOfEachMonitor) {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const auto context = reinterpret_cast<DPI_AWARENESS_CONTEXT(WINAPI*)()>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetThreadDpiAwarenessContext")));
    const auto awareness = reinterpret_cast<DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT)>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
    if (!GetProcAddress(user32, "SetProcessDpiAwarenessContext") || !context || !awareness) {
        EXPECT_TRUE(IsProcessDPIAware());
        GTEST_SKIP() << "this system knows no per-monitor awareness";
    }
    EXPECT_EQ(awareness(context()), DPI_AWARENESS_PER_MONITOR_AWARE);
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

// WM_DPICHANGED as the system sends it when the window moves to a monitor
// of 96 dpi and then to one of 192: the layout and the fonts follow the
// new density, and the window takes the rectangle the system suggests.
TEST_F(Dpi, MovedToAnotherDensity) {
    HWND window = win32::NativeHandle(W());
    RECT before;
    GetWindowRect(window, &before);
    struct TMove {
        int Dpi;
        RECT Suggested;
    };
    const TMove moves[] = {
        {96, {before.left + 50, before.top + 40, before.left + 50 + (before.right - before.left) * 2 / 3,
              before.top + 40 + (before.bottom - before.top) * 2 / 3}},
        {192, {20, 30, 20 + (before.right - before.left) * 4 / 3, 30 + (before.bottom - before.top) * 4 / 3}},
    };
    for (const TMove& move : moves) {
        SCOPED_TRACE(std::to_string(move.Dpi) + " dpi");
        RECT suggested = move.Suggested;
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(move.Dpi, move.Dpi), reinterpret_cast<LPARAM>(&suggested));
        // The window manager's answer comes back through the X server.
        driver->Wait(300);
        EXPECT_EQ(W().PixelsPerInch(), move.Dpi);
        RECT now;
        GetWindowRect(window, &now);
        EXPECT_EQ(now.left, move.Suggested.left);
        EXPECT_EQ(now.top, move.Suggested.top);
        EXPECT_EQ(now.right, move.Suggested.right);
        EXPECT_EQ(now.bottom, move.Suggested.bottom);

        // As laid out for 96, scaled to the new density; each rescaling
        // may round by a pixel.
        const double factor = move.Dpi / 96.0;
        const auto expectAt = [&](int actual, int designed) {
            EXPECT_NEAR(actual, designed * factor, 2.0) << "designed " << designed;
        };
        const RECT button = InParent(win32::NativeHandle(*W().bnClick));
        expectAt(button.left, 389);
        expectAt(button.top, 281);
        expectAt(button.right - button.left, 75);
        expectAt(button.bottom - button.top, 25);
        expectAt(W().ClientWidth(), 472);
        expectAt(W().laFrontTitle->Width(), 435);
        expectAt(NativeFontHeight(win32::NativeHandle(*W().bnClick)), -11);
        expectAt(W().laFrontTitle->Font().Height, -24);
    }
    // Still a working window: the test runs on at the new density.
    RunCommand(THow::Click);
    EXPECT_EQ(W().nbMain->PageIndex(), 1);
}

}  // namespace
