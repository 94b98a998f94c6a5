// The program speaks Russian throughout: the buttons of its message boxes
// too, the question's and the error's, also where the desktop's locale is
// another (the test runs under LANG=C), and without Qt's own translations,
// which a system may not have. Its letters answer by the key, also while a
// Latin layout is active.
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QWidget>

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

// Y is the key of "Н" on the Russian layout; X11 and Wayland call it 29.
TEST_F(BoxLanguage, TheLettersAnswerByTheKeyOnALatinLayout) {
    RunCommand(THow::Click);
    for (const auto modifiers : {Qt::AltModifier, Qt::NoModifier}) {
        SCOPED_TRACE(modifiers == Qt::AltModifier ? "alt+y" : "y");
        // Unanswered by the key, the driver answers Yes and the window goes.
        driver->AnswerMessageBoxes(IDYES);
        driver->WhileNextBoxIsOpen([modifiers] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_TRUE(box);
            QWidget* focused = box->focusWidget() ? box->focusWidget() : box;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Y, modifiers, 29, 0x79, 0, QStringLiteral("y"));
            QApplication::sendEvent(focused, &press);
        });
        driver->RequestClose(W());
        driver->ProcessEvents();
        ASSERT_EQ(driver->TakeBoxesSeen().size(), 1u);
        EXPECT_TRUE(driver->NativeVisible(W()));
        EXPECT_EQ(QuestionOnScreen(), 0);
    }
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
