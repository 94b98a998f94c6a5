// Keyboard focus on an answer shows: its label carries the focus mark that
// a radio button draws around its own text, while the window shows keyboard
// cues (the system's UISF_HIDEFOCUS rule), and loses it with the focus. The
// mark stands out from the page and keeps clear of the text.
#include <cstdio>

#include "FocusWalk.h"
#include "PagePicture.h"
#include "platform/Graphics.h"
#include "platform/Win32Native.h"

using namespace platform;
using namespace testing_support;

namespace {

// The label's box as the page paints it now, one pixel per entry.
std::vector<COLORREF> Look(const TLabel& label) {
    const TPagePicture picture(win32::NativeHandle(*label.Parent()));
    std::vector<COLORREF> pixels;
    for (int y = label.Top(); y < label.Top() + label.Height(); ++y)
        for (int x = label.Left(); x < label.Left() + label.Width(); ++x) pixels.push_back(picture.Pixel(x, y));
    return pixels;
}

int Differing(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
    int n = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) n += a[i] != b[i];
    return n;
}

using FocusMark = WindowFixture;

TEST_F(FocusMark, FollowsTheKeyboardThroughTheAnswers) {
    ExpectMarkFollowsTheKeyboard<std::vector<COLORREF>>(*this, Look, Differing);
}

// Each answer's frame, taken by the keyboard: the pixels it changes stand
// out from what they cover as a heading does from the page, and none of
// them touches the text (a pixel that is not the ground without the mark,
// sideways or diagonally).
TEST_F(FocusMark, StandsOutAndKeepsClearOfTheText) {
    driver->Press(TKey::Enter);
    driver->Press(TKey::Tab);
    driver->Press(TKey::Space);  // chosen, so that Tab can go on to the button
    const COLORREF ground = GetSysColor(COLOR_BTNFACE);
    for (int slot = 1; slot <= 3; ++slot) {
        const TLabel& label = slot == 1 ? *W().laAnswer1 : slot == 2 ? *W().laAnswer2 : *W().laAnswer3;
        SCOPED_TRACE(label.Name());
        if (slot > 1) driver->Press(TKey::Down);
        const auto with = Look(label);
        driver->Press(TKey::Tab);
        ASSERT_TRUE(driver->NativeFocused(*W().bnClick));
        const auto without = Look(label);
        driver->Press(TKey::BackTab);
        const int width = label.Width(), height = label.Height();
        const auto ink = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < width && y < height && without[std::size_t(y * width + x)] != ground;
        };
        int changed = 0, touching = 0;
        double least = 21;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::size_t i = std::size_t(y * width + x);
                if (with[i] == without[i]) continue;
                ++changed;
                least = std::min(least, ContrastRatio(TColor(with[i]), TColor(without[i])));
                bool touches = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) touches |= ink(x + dx, y + dy);
                touching += touches;
            }
        std::printf("%s: the frame changes %d px, the least at %.2f:1; %d touch the text\n", label.Name().c_str(),
                    changed, least, touching);
        EXPECT_GT(changed, 100);
        EXPECT_GE(least, kFocusMarkContrast);
        EXPECT_EQ(touching, 0);
    }
}

// One mark per focused answer: the label's; the caption-less radio button
// draws none of its own around its circle.
TEST_F(FocusMark, IsTheLabelsAlone) {
    driver->Press(TKey::Enter);
    driver->Press(TKey::Tab);
    ASSERT_TRUE(driver->NativeFocused(*W().rbAnswer1));
    HWND radio = win32::NativeHandle(*W().rbAnswer1);
    auto look = [&] {
        const TPagePicture picture(radio);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < W().rbAnswer1->Height(); ++y)
            for (int x = 0; x < W().rbAnswer1->Width(); ++x) pixels.push_back(picture.Pixel(x, y));
        return pixels;
    };
    const auto focused = look();
    // Down: the focus and the check go to the second; the first is as it
    // was, unchecked, but for the focus.
    driver->Press(TKey::Down);
    ASSERT_FALSE(driver->NativeFocused(*W().rbAnswer1));
    EXPECT_EQ(Differing(focused, look()), 0);
}

// The window's keyboard cues decide: hidden, a focused answer shows no mark;
// shown, it does. Wine keeps no cue state (WM_QUERYUISTATE says "shown"
// always), so the radio button's answer to the query is stood in for, as
// Windows gives it after a click with cues off, and after a key.
WNDPROC radioProc = nullptr;
LPARAM cueState = 0;
LRESULT CALLBACK AnswersCues(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_QUERYUISTATE) return cueState;
    return CallWindowProcW(radioProc, hwnd, msg, wp, lp);
}

TEST_F(FocusMark, FollowsTheWindowsKeyboardCues) {
    RunCommand(THow::Click);
    const auto unfocused = Look(*W().laAnswer2);
    Choose(*W().rbAnswer2);
    ASSERT_TRUE(driver->NativeFocused(*W().rbAnswer2));
    HWND radio = win32::NativeHandle(*W().rbAnswer2);
    radioProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(radio, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AnswersCues)));
    auto cues = [&](LPARAM state) {
        cueState = state;
        SendMessageW(radio, WM_UPDATEUISTATE, MAKEWPARAM(state ? UIS_SET : UIS_CLEAR, UISF_HIDEFOCUS), 0);
        driver->ProcessEvents();
        return Look(*W().laAnswer2);
    };
    const auto hidden = cues(UISF_HIDEFOCUS);
    const auto shown = cues(0);
    SetWindowLongPtrW(radio, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(radioProc));
    std::printf("answer 2 focused: %d pixels differ from unfocused with cues hidden, %d with cues shown\n",
                Differing(unfocused, hidden), Differing(unfocused, shown));
    EXPECT_EQ(Differing(unfocused, hidden), 0);
    EXPECT_GT(Differing(unfocused, shown), 100);
}

}  // namespace
