// Keyboard focus on an answer shows: its label carries the focus mark that
// a radio button draws around its own text, as the style draws it, and
// loses it when the focus moves on. The mark stands out from the page as
// the headings do, and keeps clear of the text; the button shows its focus
// too.
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <map>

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

// What the focus changes in a picture: the colour most of the changed
// pixels take, how far each of those stands out from what it covers (the
// least of them), and how many changed pixels touch the text, a pixel that
// is not the ground in the picture without the mark (sideways or
// diagonally).
struct TMark {
    QColor Colour;
    int Pixels = 0;
    double Contrast = 1;
    int Touching = 0;
};

TMark MarkBetween(const QImage& without, const QImage& with) {
    std::map<QRgb, int> colours;
    for (int y = 0; y < std::min(without.height(), with.height()); ++y)
        for (int x = 0; x < std::min(without.width(), with.width()); ++x)
            if (without.pixel(x, y) != with.pixel(x, y)) ++colours[with.pixel(x, y)];
    TMark mark;
    QRgb most = 0;
    for (const auto& [rgb, n] : colours)
        if (n > mark.Pixels) most = rgb, mark.Pixels = n;
    if (!mark.Pixels) return mark;
    mark.Colour = QColor(most);
    mark.Contrast = 21;
    const QRgb ground = Ground(without).rgb();
    const auto ink = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < without.width() && y < without.height() && without.pixel(x, y) != ground;
    };
    for (int y = 0; y < std::min(without.height(), with.height()); ++y)
        for (int x = 0; x < std::min(without.width(), with.width()); ++x) {
            if (without.pixel(x, y) == with.pixel(x, y)) continue;
            if (with.pixel(x, y) == most) mark.Contrast = std::min(mark.Contrast, Contrast(mark.Colour, QColor(without.pixel(x, y))));
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) touches |= ink(x + dx, y + dy);
            mark.Touching += touches;
        }
    return mark;
}

using FocusMark = LookFixture;

// Each answer's frame, taken by the keyboard: as visible as a heading, with
// air between it and every line of the text.
TEST_P(FocusMark, StandsOutAndKeepsClearOfTheText) {
    driver->Press(TKey::Enter);
    driver->Press(TKey::Tab);
    driver->Press(TKey::Space);  // chosen, so that Tab can go on to the button
    for (int slot = 1; slot <= 3; ++slot) {
        const platform::TLabel& label = slot == 1 ? *W().laAnswer1 : slot == 2 ? *W().laAnswer2 : *W().laAnswer3;
        const platform::TRadioButton& radio = slot == 1 ? *W().rbAnswer1 : slot == 2 ? *W().rbAnswer2 : *W().rbAnswer3;
        SCOPED_TRACE(label.Name());
        if (slot > 1) driver->Press(TKey::Down);
        ASSERT_TRUE(driver->NativeFocused(const_cast<platform::TRadioButton&>(radio)));
        const QImage with = Shoot(label);
        driver->Press(TKey::Tab);  // on to the button, which an answer now chosen enables
        const QImage without = Shoot(label);
        driver->Press(TKey::BackTab);
        const TMark mark = MarkBetween(without, with);
        std::printf("%s: frame %s, %d px, %.2f:1 against the page; %d px touch the text\n", label.Name().c_str(),
                    qPrintable(mark.Colour.name()), mark.Pixels, mark.Contrast, mark.Touching);
        EXPECT_GT(mark.Pixels, 100);
        EXPECT_GE(mark.Contrast, platform::kFocusMarkContrast);
        EXPECT_EQ(mark.Touching, 0);
    }
}

// The default button with the keyboard's focus is told from the same
// button without it, by a mark that stands out from its face.
TEST_P(FocusMark, OnTheButtonShows) {
    driver->Press(TKey::Enter);
    driver->Press(TKey::Tab);
    driver->Press(TKey::Space);
    ASSERT_TRUE(driver->NativeEnabled(*W().bnClick));
    const QImage without = Shoot(*W().bnClick);
    driver->Press(TKey::Tab);
    ASSERT_TRUE(driver->NativeFocused(*W().bnClick));
    const QImage with = Shoot(*W().bnClick);
    const TMark mark = MarkBetween(without, with);
    std::printf("the button's focus: %s, %d px, %.2f:1 against its face\n", qPrintable(mark.Colour.name()),
                mark.Pixels, mark.Contrast);
    EXPECT_GT(mark.Pixels, 40);
    EXPECT_GE(mark.Contrast, platform::kFocusMarkContrast);
}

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

// Counts the focus frames a widget asks of its style to draw on itself (not
// those it draws in a picture, to measure them).
class TFrameCounter final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect && painter->device() == widget) ++Frames;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    mutable int Frames = 0;
};

// One focus mark per answer, in every style: the label's around the text
// (the style's, or where that would not be seen, one of the label's own),
// none of the caption-less radio button's own around its circle.
TEST_P(FocusMark, IsDrawnOnceForTheFocusedAnswer) {
    driver->Press(TKey::Enter);
    driver->Press(TKey::Tab);
    ASSERT_TRUE(driver->NativeFocused(*W().rbAnswer1));
    struct TPart {
        const char* Name;
        QWidget* Widget;
        int MostFrames;
    } parts[] = {{"the radio button", WidgetOf(*W().rbAnswer1), 0}, {"its label", WidgetOf(*W().laAnswer1), 1}};
    for (TPart& part : parts) {
        SCOPED_TRACE(part.Name);
        auto* counter = new TFrameCounter(QStyleFactory::create(part.Widget->style()->name()));
        counter->setParent(part.Widget);
        part.Widget->setStyle(counter);
        part.Widget->grab();
        EXPECT_LE(counter->Frames, part.MostFrames);
        part.Widget->setStyle(nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, FocusMark, ::testing::ValuesIn(kLooks), LookName);

}  // namespace
