// The window centred on a work area too small for it: its top-left corner,
// and with it the title bar, stay on the work area.
#include <cstdio>

#include "Pass.h"
#include "platform/Win32Native.h"

using namespace platform;
using namespace testing_support;

namespace {

// A work area smaller than the window, well inside the screen, so that no
// window manager needs to step in; the old one is put back.
class Placement : public WindowFixture {
public:
    void SetUp() override {
        Application->Initialize();
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &FSaved, 0);
        RECT small{300, 200, 300 + 400, 200 + 250};
        ASSERT_TRUE(SystemParametersInfoW(SPI_SETWORKAREA, 0, &small, 0));
        WindowFixture::SetUp();
    }
    void TearDown() override {
        WindowFixture::TearDown();
        SystemParametersInfoW(SPI_SETWORKAREA, 0, &FSaved, 0);
    }

private:
    RECT FSaved{};
};

TEST_F(Placement, TopLeftStaysOnTheWorkArea) {
    RECT work, frame;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(win32::NativeHandle(W()), &frame);
    std::printf("work area %ld,%ld %ldx%ld; window at %ld,%ld %ldx%ld\n", work.left, work.top, work.right - work.left,
                work.bottom - work.top, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
    ASSERT_GT(frame.right - frame.left, work.right - work.left);
    EXPECT_EQ(frame.left, work.left);
    EXPECT_EQ(frame.top, work.top);
}

}  // namespace
