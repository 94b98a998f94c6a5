// What the Qt widgets themselves hold, beyond what the driver reads: the
// command's description for a screen reader, and the window's focus while
// another window is active.
#include <QApplication>
#include <QWidget>
#include <string>

#include "Pass.h"
#include "qt/WidgetOf.h"
#include "platform/Cp1251.h"

using namespace platform;
using namespace testing_support;

namespace {

std::string Ansi(const QString& s) {
    return cp1251::FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()), std::size_t(s.size())));
}

// The core's description as Qt shows it: one LF between the lines.
std::string AsShown(std::string text) {
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

using QtNativeState = WindowFixture;

// The command's description is the text of the page on screen: it changes
// when the pages do, although their captions were set while they were
// hidden.
TEST_F(QtNativeState, TheCommandsDescriptionFollowsThePageOnScreen) {
    const auto native = [&] { return Ansi(WidgetOf(*W().bnClick)->accessibleDescription()); };
    ASSERT_NE(native().find(W().laFrontTitle->Caption()), std::string::npos);
    RunCommand(THow::Click);
    EXPECT_EQ(native(), AsShown(W().bnClick->AccessibleDescription()));
    EXPECT_EQ(native().find(W().laFrontTitle->Caption()), std::string::npos);
    AnswerAll({0, 0, 0, 0, 0, 0});
    ASSERT_EQ(W().nbMain->PageIndex(), 2);
    EXPECT_EQ(native(), AsShown(W().bnClick->AccessibleDescription()));
    EXPECT_NE(native().find(Ranks[1].Name), std::string::npos);
    // Also when the command's caption, which the flow changes with every
    // page, stays as it is.
    W().nbMain->SetPageIndex(0);
    EXPECT_EQ(native(), AsShown(W().bnClick->AccessibleDescription()));
    EXPECT_NE(native().find(W().laFrontTitle->Caption()), std::string::npos);
}

// A new question takes the focus to the answers' Tab stop also while
// another window is active: the window keeps its own focus, which comes
// back with it, so Space then chooses the answer that shows focused.
TEST_F(QtNativeState, TheFocusGoesToTheFirstAnswerWhileTheWindowIsInactive) {
    RunCommand(THow::Enter);
    for (int i = 0; i < 4 && !driver->NativeFocused(*W().rbAnswer1); ++i) driver->Press(TKey::Tab);
    driver->Press(TKey::Down);
    ASSERT_TRUE(driver->NativeFocused(*W().rbAnswer2));
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    driver->ProcessEvents();
    ASSERT_FALSE(WidgetOf(*W().rbAnswer2)->hasFocus());

    W().acClick->Execute();
    ASSERT_EQ(QuestionOnScreen(), 1);
    EXPECT_EQ(WidgetOf(W())->focusWidget(), WidgetOf(*W().rbAnswer1));
}

}  // namespace
