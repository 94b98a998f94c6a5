// The icon theme's pictures: the 16 and 32 px ones are exactly the window's
// MAINICON images, read through the layer as the window reads them; the
// larger ones are painted from the scalable picture, which draws the same
// check mark, with smooth edges. Qt decodes and draws them, as the desktop
// would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include "platform/Forms.h"
#include "platform/Icons.h"

using namespace platform;

namespace {

TIconImage WindowIcon(int size) {
    TResourceBytes group;
    if (!FindResourceBytes(HInstance, RT_GROUP_ICON, TResName("MAINICON"), group)) ADD_FAILURE() << "no MAINICON";
    for (TIconImage& icon : LoadIconGroup(group))
        if (icon.Width == size) return icon;
    ADD_FAILURE() << "MAINICON has no " << size << " px image";
    return {};
}

QImage ThemePicture(int size) {
    const QString file = QStringLiteral(ICONS_DIR "/MAINICON-%1.png").arg(size);
    QImage png(file);
    if (png.isNull()) ADD_FAILURE() << file.toStdString() << " does not load";
    return png.convertToFormat(QImage::Format_ARGB32);
}

QImage Scalable(int size) {
    const QString file = QStringLiteral(ICONS_DIR "/MAINICON.svg");
    QSvgRenderer svg(file);
    if (!svg.isValid()) ADD_FAILURE() << file.toStdString() << " does not load";
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    svg.render(&painter);
    painter.end();
    return picture.convertToFormat(QImage::Format_ARGB32);
}

bool Shown(QRgb p) { return qAlpha(p) >= 128; }
bool Red(QRgb p) { return Shown(p) && qRed(p) >= 192 && qGreen(p) < 96 && qBlue(p) < 96; }

// How much of what either picture shows by the test both show:
// intersection over union.
double Overlap(const QImage& a, const QImage& b, bool (*test)(QRgb)) {
    int both = 0, either = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool in_a = test(a.pixel(x, y)), in_b = test(b.pixel(x, y));
            both += in_a && in_b;
            either += in_a || in_b;
        }
    return either == 0 ? 0 : double(both) / either;
}

}  // namespace

TEST(IconTheme, TheSmallSizesAreTheWindowsPixelMaps) {
    for (const int size : {16, 32}) {
        SCOPED_TRACE(size);
        const TIconImage icon = WindowIcon(size);
        const QImage png = ThemePicture(size);
        ASSERT_EQ(png.width(), size);
        ASSERT_EQ(png.height(), size);
        int differing = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const std::uint32_t want = icon.Pixels[std::size_t(y * size + x)];
                const std::uint32_t got = png.pixel(x, y);
                // Fully transparent pixels differ only in colours nobody sees.
                if (want >> 24 == 0 && got >> 24 == 0) continue;
                if (want != got && differing++ < 3)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << got << " instead of " << want;
            }
        EXPECT_EQ(differing, 0);
    }
}

TEST(IconTheme, TheLargerSizesArePaintedFromTheScalablePicture) {
    for (const int size : {48, 64, 128}) {
        SCOPED_TRACE(size);
        const QImage png = ThemePicture(size);
        ASSERT_EQ(png.size(), QSize(size, size));
        const QImage drawn = Scalable(size);
        // Two painters' antialiasing differs a little along the edges.
        int worst = 0;
        double total = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb a = png.pixel(x, y), b = drawn.pixel(x, y);
                const int alpha = std::abs(qAlpha(a) - qAlpha(b));
                const int colour = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                             std::abs(qBlue(a) - qBlue(b))}) * std::min(qAlpha(a), qAlpha(b)) / 255;
                worst = std::max({worst, alpha, colour});
                total += std::max(alpha, colour);
            }
        EXPECT_LE(worst, 32);
        EXPECT_LE(total / (size * size), 1.0);
    }
}

TEST(IconTheme, TheLargerSizesHaveSmoothEdges) {
    // A pixel map scaled up has only opaque and transparent pixels; a
    // painted outline has partly covered ones all along it.
    for (const int size : {48, 64, 128}) {
        SCOPED_TRACE(size);
        const QImage png = ThemePicture(size);
        int partial = 0;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x) partial += qAlpha(png.pixel(x, y)) % 255 != 0;
        EXPECT_GE(partial, 2 * size);
    }
}

TEST(IconTheme, TheScalablePictureDrawsTheWindowsCheckMark) {
    QImage icon(32, 32, QImage::Format_ARGB32);
    const TIconImage window = WindowIcon(32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) icon.setPixel(x, y, window.Pixels[std::size_t(y * 32 + x)]);
    const QImage drawn = Scalable(32);
    EXPECT_GE(Overlap(icon, drawn, Shown), 0.75) << "the mark with its shadow";
    EXPECT_GE(Overlap(icon, drawn, Red), 0.6) << "the red mark";
}
