// The command button looks unavailable while it is: its caption greys as a
// plain push button's does in the same style and colours, and takes its
// full colour again once an answer is chosen.
#include <QPushButton>
#include <cstdio>

#include "Look.h"
#include "ScreenPicture.h"

using namespace testing_support;

namespace {

// The caption's strongest pixel, inside the button's frame.
QColor CaptionInk(const QImage& button) {
    const QImage inside = button.copy(button.rect().adjusted(4, 4, -4, -4));
    return Ink(inside, Ground(inside));
}

// A push button of the toolkit's own, as the style draws it unavailable.
QColor PlainDisabledInk(QWidget* like) {
    QPushButton plain(qobject_cast<QPushButton*>(like)->text());
    plain.setFont(like->font());
    plain.resize(like->size());
    plain.setEnabled(false);
    plain.move(like->window()->geometry().bottomRight() + QPoint(20, 20));
    plain.show();
    const QImage picture = ShootWidget(&plain);
    return CaptionInk(picture);
}

int Distance(QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

using ButtonState = LookFixture;

TEST_P(ButtonState, UnavailableAnswerLooksUnavailable) {
    RunCommand(THow::Click);
    ASSERT_FALSE(ButtonEnabled());
    const QImage off = Shoot(*W().bnClick);
    const QColor offGround = Ground(off.copy(off.rect().adjusted(4, 4, -4, -4)));
    const QColor offInk = CaptionInk(off);
    const QColor plainInk = PlainDisabledInk(WidgetOf(*W().bnClick));

    Choose(*W().rbAnswer1);
    ASSERT_TRUE(ButtonEnabled());
    const QImage on = Shoot(*W().bnClick);
    const QColor onInk = CaptionInk(on);
    std::printf("caption ink: unavailable %s, available %s, a plain unavailable button %s\n",
                qPrintable(offInk.name()), qPrintable(onInk.name()), qPrintable(plainInk.name()));

    EXPECT_LE(Distance(offInk, plainInk), 40) << "unavailable caption " << offInk.name().toStdString()
                                              << ", a plain unavailable button's " << plainInk.name().toStdString();
    EXPECT_GE(Distance(offInk, onInk), 50) << "unavailable " << offInk.name().toStdString() << ", available "
                                           << onInk.name().toStdString();
    EXPECT_LT(Contrast(offInk, offGround), Contrast(onInk, offGround));
}

INSTANTIATE_TEST_SUITE_P(Looks, ButtonState, ::testing::ValuesIn(kLooks), LookName);

}  // namespace
