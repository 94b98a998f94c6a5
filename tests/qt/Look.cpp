/*
 * Puts the application in the case's style and palette before the base fixture opens its window,
 * and brings back the start-up style once that fixture has torn down.
 */
#include "Look.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "ScreenPicture.h"

namespace testing_support {

namespace {
QString startupStyle;
}

void LookFixture::SetUp() {
    platform::Application->Initialize();
    // Taken once, before the first setStyle, so no later case mistakes a test style for it.
    if (startupStyle.isEmpty()) startupStyle = QApplication::style()->name();
    const TLook& look = GetParam();
    QApplication::setStyle(QStyleFactory::create(*look.Style ? QString::fromLatin1(look.Style) : startupStyle));
    QApplication::setPalette(look.Dark ? DarkPalette() : QApplication::style()->standardPalette());
    WindowFixture::SetUp();
}

void LookFixture::TearDown() {
    WindowFixture::TearDown();
    QApplication::setStyle(QStyleFactory::create(startupStyle));
    QApplication::setPalette(QApplication::style()->standardPalette());
}

}  // namespace testing_support
