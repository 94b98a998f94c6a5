// Keyboard focus on an answer shows: its label carries the focus mark that
// a radio button draws around its own text, as the style draws it, and
// loses it when the focus moves on.
#include <QImage>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>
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

// Tab is a keyboard move also after a click (on "Старт", which leaves the
// focus on the first answer): the answer then looks as after an arrow key,
// whether or not the focus changed widget, and that is a frame.
TEST_P(FocusMark, ShowsAfterTabFollowingAClick) {
    for (TKey key : {TKey::Tab, TKey::BackTab}) {
        SCOPED_TRACE(key == TKey::Tab ? "Tab" : "Shift+Tab");
        if (key != TKey::Tab) {  // a fresh window for each
            TearDown();
            SetUp();
        }
        RunCommand(THow::Click);
        ASSERT_TRUE(driver->NativeFocused(*W().rbAnswer1));
        driver->Press(key);
        ASSERT_TRUE(driver->NativeFocused(*W().rbAnswer1));
        const QImage afterTab = Shoot(*W().laAnswer1);
        driver->Press(TKey::Down);
        const QImage left = Shoot(*W().laAnswer1);
        driver->Press(TKey::Up);
        ASSERT_TRUE(driver->NativeFocused(*W().rbAnswer1));
        const QImage afterArrow = Shoot(*W().laAnswer1);
        EXPECT_EQ(Differing(afterTab, afterArrow), 0);
        EXPECT_GT(Differing(left, afterArrow), 100);
    }
}

// Counts the focus frames a widget asks of its style.
class TFrameCounter final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) ++Frames;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    mutable int Frames = 0;
};

// One focus mark per answer, in every style: the label's around the text,
// none of the caption-less radio button's own around its circle.
TEST_P(FocusMark, IsDrawnOnceForTheFocusedAnswer) {
    driver->Press(TKey::Enter);
    driver->Press(TKey::Tab);
    ASSERT_TRUE(driver->NativeFocused(*W().rbAnswer1));
    struct TPart {
        const char* Name;
        QWidget* Widget;
        int Frames;
    } parts[] = {{"the radio button", WidgetOf(*W().rbAnswer1), 0}, {"its label", WidgetOf(*W().laAnswer1), 1}};
    for (TPart& part : parts) {
        SCOPED_TRACE(part.Name);
        auto* counter = new TFrameCounter(QStyleFactory::create(part.Widget->style()->name()));
        counter->setParent(part.Widget);
        part.Widget->setStyle(counter);
        part.Widget->grab();
        EXPECT_EQ(counter->Frames, part.Frames);
        part.Widget->setStyle(nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, FocusMark, ::testing::ValuesIn(kLooks), LookName);

}  // namespace
