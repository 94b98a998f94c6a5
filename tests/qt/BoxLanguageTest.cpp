// The program speaks Russian throughout: the buttons of its message boxes
// too, the question's and the error's, also where the desktop's locale is
// another (the test runs under LANG=C), and without Qt's own translations,
// which a system may not have.
#include <QCoreApplication>
#include <QLocale>

#include "Pass.h"

using namespace platform;
using namespace testing_support;

namespace {

using BoxLanguage = WindowFixture;

TEST_F(BoxLanguage, ConfirmationSaysYesAndNoInRussianUnderAnotherLocale) {
    ASSERT_NE(QLocale().language(), QLocale::Russian) << "run it under LANG=C";
    RunCommand(THow::Click);
    driver->AnswerMessageBoxes(IDNO);
    driver->RequestClose(W());
    const auto boxes = driver->TakeBoxesSeen();
    ASSERT_EQ(boxes.size(), 1u);
    std::vector<std::string> shown;
    for (const std::string& caption : boxes[0].Buttons) shown.push_back(StripHotkey(caption));
    // Named first: clang 14 crashes on a string declared from the literal itself.
    const std::string_view yes = "Да"_cp1251, no = "Нет"_cp1251;
    const std::vector<std::string> russian{std::string(yes), std::string(no)};
    EXPECT_EQ(shown, russian);
    // The words are the program's own: Qt's catalogue is not in use.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString(), "&Yes");
}

TEST_F(BoxLanguage, AnErrorSaysOkInRussian) {
    W().acClick->OnExecute = [](TObject*) { throw Exception("handler failed"); };
    driver->AnswerMessageBoxes(IDOK);
    RunCommand(THow::Click);
    const auto boxes = driver->TakeBoxesSeen();
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(boxes[0].Error);
    const std::string_view ok = "ОК"_cp1251;
    EXPECT_EQ(boxes[0].Buttons, std::vector<std::string>{std::string(ok)});
}

}  // namespace
