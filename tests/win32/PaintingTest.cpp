// What the Win32 backend paints: the shadowed headings, read back as pixels
// from the page drawn into a bitmap.
#include <algorithm>
#include <cstdio>
#include <tuple>

#include "Pass.h"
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

std::string Hex(COLORREF c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

// The front text lies over its shadow, which shows 2 px to the lower right:
// both colours are there, the front one wins where they overlap, and what
// is left of the shadow lies right of and below the front text. The heading
// has the contrast that large text needs against the page, and the shadow
// stands out from it too, whatever the scheme.
void ExpectShadowed(TPage& page, TLabel& back, TLabel& front) {
    ASSERT_NE(win32::NativeHandle(page), nullptr);
    const TPagePicture picture(win32::NativeHandle(page));
    const RECT heading = Around(back, front);
    const COLORREF ground = GetSysColor(COLOR_BTNFACE);
    const std::vector<COLORREF> solids = picture.Solids(heading, ground, 2);
    ASSERT_EQ(solids.size(), 2u);
    const auto fore = picture.Count(solids[0], heading);
    const auto shadow = picture.Count(solids[1], heading);
    std::printf("%s: heading %s (%d px, %.2f:1), shadow %s (%d px, %.2f:1) on %s\n", front.Name().c_str(),
                Hex(solids[0]).c_str(), fore.Pixels, ContrastRatio(TColor(solids[0]), TColor(ground)),
                Hex(solids[1]).c_str(), shadow.Pixels, ContrastRatio(TColor(solids[1]), TColor(ground)),
                Hex(ground).c_str());
    EXPECT_GT(fore.Pixels, 50);
    EXPECT_GT(shadow.Pixels, 50);
    EXPECT_GT(fore.Pixels, shadow.Pixels);
    EXPECT_GT(shadow.MeanX, fore.MeanX);
    EXPECT_GT(shadow.MeanY, fore.MeanY);
    EXPECT_GE(ContrastRatio(TColor(solids[0]), TColor(ground)), 3.0);
    EXPECT_GE(ContrastRatio(TColor(solids[1]), TColor(ground)), 2.0);
    // Nothing of either outside the heading: the page is its own colour.
    const RECT below{0, heading.bottom, 10000, 10000};
    EXPECT_EQ(picture.Count(solids[0], below).Pixels, 0);
    EXPECT_GT(picture.Count(ground, below).Pixels, 0);
}

void ExpectBothShadowed(WindowFixture& f) {
    ExpectShadowed(*f.W().nbMain->Pages(0), *f.W().laBackTitle, *f.W().laFrontTitle);
    f.RunCommand(THow::Click);
    f.AnswerAll({5, 5, 5, 5, 5, 5});
    ASSERT_EQ(f.W().nbMain->PageIndex(), 2);
    ExpectShadowed(*f.W().nbMain->Pages(2), *f.W().laBackRank, *f.W().laFrontRank);
}

TEST_F(Painting, HeadingsAreShadowed) { ExpectBothShadowed(*this); }

// A dark desktop scheme, set before the window opens; the old one comes back.
class DarkPainting : public WindowFixture {
public:
    void SetUp() override {
        Application->Initialize();
        for (std::size_t i = 0; i < std::size(kElements); ++i) FSaved[i] = GetSysColor(kElements[i]);
        const COLORREF dark[] = {RGB(0x22, 0x20, 0x20), RGB(0xFF, 0xFF, 0xFF), RGB(0x12, 0x60, 0x8A),
                                 RGB(0x30, 0x2F, 0x2E)};
        ASSERT_TRUE(SetSysColors(int(std::size(kElements)), kElements, dark));
        WindowFixture::SetUp();
    }
    void TearDown() override {
        WindowFixture::TearDown();
        SetSysColors(int(std::size(kElements)), kElements, FSaved);
    }

private:
    static constexpr INT kElements[] = {COLOR_BTNFACE, COLOR_WINDOWTEXT, COLOR_ACTIVECAPTION, COLOR_INACTIVECAPTION};
    COLORREF FSaved[std::size(kElements)]{};
};

TEST_F(DarkPainting, HeadingsAreShadowed) { ExpectBothShadowed(*this); }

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
    std::printf("caption ink: unavailable %s, available %s, a plain unavailable button %s\n", Hex(off).c_str(),
                Hex(on).c_str(), Hex(plainOff).c_str());
    EXPECT_EQ(off, plainOff);
    EXPECT_GT(std::abs(TPagePicture::Luma(off) - TPagePicture::Luma(on)), 50);
}

// Once it has painted, the window wears the program's icon in the two sizes
// the system asks for: the title bar's and the task bar's.
TEST_F(Painting, WindowWearsTheProgramsIcon) {
    HWND window = win32::NativeHandle(W());
    for (const auto& [which, cx, cy] : {std::tuple{ICON_SMALL, SM_CXSMICON, SM_CYSMICON},
                                       std::tuple{ICON_BIG, SM_CXICON, SM_CYICON}}) {
        SCOPED_TRACE(which == ICON_BIG ? "big" : "small");
        auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, WPARAM(which), 0));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bitmap{};
        GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
        if (info.hbmColor) DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        EXPECT_EQ(bitmap.bmWidth, GetSystemMetrics(cx));
        EXPECT_TRUE(info.hbmColor) << "a colour icon";
    }
}

}  // namespace
