// Keyboard focus on an answer shows: its label carries the focus mark that
// a radio button draws around its own text, as the style draws it, and
// loses it when the focus moves on.
#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <cstdio>

#include "FocusWalk.h"
#include "Look.h"
#include "ScreenPicture.h"

using namespace testing_support;

namespace {

int Differing(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

using FocusMark = LookFixture;

TEST_P(FocusMark, FollowsTheKeyboardThroughTheAnswers) {
    ExpectMarkFollowsTheKeyboard<QImage>(*this, [](const platform::TLabel& l) { return Shoot(l); }, Differing);
}

// A click gives the focus by the mouse: the mark shows exactly when the
// style shows a plain radio button's own focus frame after a click.
TEST_P(FocusMark, AfterAClickAsTheStyleShowsIt) {
    RunCommand(THow::Click);
    QWidget* page = WidgetOf(*W().nbMain->Pages(1));
    QRadioButton plain(QStringLiteral("Ответ"), page);
    plain.setAutoExclusive(false);
    plain.setGeometry(200, 240, 120, 20);
    plain.show();
    // Clicked, it is checked and has the focus; then it gives up the focus
    // alone, and what changes is its focus frame.
    QTest::mouseClick(&plain, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    ASSERT_TRUE(plain.hasFocus());
    const QImage plainFocused = ShootWidget(&plain);
    plain.clearFocus();
    const QImage plainLeft = ShootWidget(&plain);
    const bool styleShows = Differing(plainFocused, plainLeft) > 0;

    const QImage before = Shoot(*W().laAnswer2);
    Choose(*W().rbAnswer2);
    ASSERT_TRUE(driver->NativeFocused(*W().rbAnswer2));
    const QImage after = Shoot(*W().laAnswer2);
    std::printf("a clicked plain radio button %s its focus frame; the answer's label changes %d pixels\n",
                styleShows ? "shows" : "does not show", Differing(before, after));
    EXPECT_EQ(Differing(before, after) > 100, styleShows);
}

INSTANTIATE_TEST_SUITE_P(Looks, FocusMark, ::testing::ValuesIn(kLooks), LookName);

}  // namespace
