// The system's radio button reports a click when it takes the focus
// unchecked; wine's does not, so here every BUTTON made runs through a
// stand-in that does. Tab onto an answer still chooses nothing.
#include "Pass.h"
#include "platform/Win32Native.h"

using namespace platform;
using namespace testing_support;

namespace {

WNDPROC systemButton = nullptr;

LRESULT CALLBACK ClickingOnFocus(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    const LRESULT result = CallWindowProcW(systemButton, hwnd, msg, wp, lp);
    if (msg == WM_SETFOCUS && (GetWindowLongPtrW(hwnd, GWL_STYLE) & BS_TYPEMASK) == BS_RADIOBUTTON &&
        !(SendMessageW(hwnd, BM_GETCHECK, 0, 0) & BST_CHECKED))
        SendMessageW(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED),
                     reinterpret_cast<LPARAM>(hwnd));
    return result;
}

class RadioTakingFocus : public WindowFixture {
public:
    void SetUp() override {
        // The class's procedure, for the buttons made after this one.
        HWND probe = CreateWindowW(L"BUTTON", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(probe, nullptr);
        systemButton = reinterpret_cast<WNDPROC>(
            SetClassLongPtrW(probe, GCLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ClickingOnFocus)));
        FProbe = probe;
        ASSERT_NE(systemButton, nullptr);
        WindowFixture::SetUp();
    }
    void TearDown() override {
        WindowFixture::TearDown();
        SetClassLongPtrW(FProbe, GCLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemButton));
        DestroyWindow(FProbe);
    }

private:
    HWND FProbe = nullptr;
};

TEST_F(RadioTakingFocus, TabOntoAnAnswerChoosesNothing) {
    RunCommand(THow::Enter);
    for (int i = 0; i < 4 && !driver->NativeFocused(*W().rbAnswer1); ++i) driver->Press(TKey::Tab);
    ASSERT_TRUE(driver->NativeFocused(*W().rbAnswer1));
    EXPECT_EQ(CheckedCount(), 0);
    EXPECT_FALSE(ButtonEnabled());
    // A click still chooses.
    Choose(*W().rbAnswer2);
    EXPECT_TRUE(driver->NativeChecked(*W().rbAnswer2));
}

}  // namespace
