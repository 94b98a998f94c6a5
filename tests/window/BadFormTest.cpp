// The window in a module whose form resource is cut short: creating it
// fails with the reader's message and leaves nothing behind.
#include "Pass.h"

using namespace platform;
using namespace testing_support;

namespace {

TEST(BadForm, CreatingTheWindowFailsCleanly) {
    const auto driver = CreateDriver();
    try {
        Application->CreateForm(fmMain);
        FAIL() << "the window was created from a truncated form";
    } catch (const EFormError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("form TFMMAIN line ", 0), 0u) << e.what();
    }
    EXPECT_EQ(fmMain, nullptr);
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_EQ(Application->ComponentCount(), 0);
}

}  // namespace
