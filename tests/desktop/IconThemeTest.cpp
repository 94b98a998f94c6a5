// The icon theme's pictures show exactly what the window shows: every
// pixel of each PNG equals the MAINICON image of its size, read through the
// layer as the window reads it, or a smaller image scaled up by a whole
// factor; the SVG is the largest image at any size. Qt decodes and draws
// them, as the desktop would.
#include <gtest/gtest.h>

#include <QFile>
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

// The pixels of picture that differ from icon scaled up by factor; the
// first few are reported.
int Differences(const QImage& picture, const TIconImage& icon, int factor) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    if (argb.width() != icon.Width * factor || argb.height() != icon.Height * factor) {
        ADD_FAILURE() << argb.width() << "x" << argb.height() << " instead of " << icon.Width * factor;
        return -1;
    }
    int differing = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const std::uint32_t want = icon.Pixels[std::size_t(y / factor * icon.Width + x / factor)];
            const std::uint32_t got = argb.pixel(x, y);
            // Fully transparent pixels differ only in colours nobody sees.
            if (want >> 24 == 0 && got >> 24 == 0) continue;
            if (want != got && differing++ < 3)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << got << " instead of " << want;
        }
    return differing;
}

const QString kSvg = QStringLiteral(ICONS_DIR "/MAINICON.svg");

}  // namespace

TEST(IconTheme, EachPictureIsAWindowIconScaledByAWholeFactor) {
    const struct {
        int Size, Source;
    } pictures[] = {{16, 16}, {32, 32}, {48, 16}, {64, 32}, {128, 32}};
    for (const auto& [size, source] : pictures) {
        SCOPED_TRACE(size);
        const QString file = QStringLiteral(ICONS_DIR "/MAINICON-%1.png").arg(size);
        const QImage png(file);
        ASSERT_FALSE(png.isNull()) << file.toStdString() << " does not load";
        EXPECT_EQ(Differences(png, WindowIcon(source), size / source), 0);
    }
}

TEST(IconTheme, TheScalablePictureDrawsTheLargestIconAtAnySize) {
    QSvgRenderer svg(kSvg);
    ASSERT_TRUE(svg.isValid()) << kSvg.toStdString() << " does not load";
    const TIconImage icon = WindowIcon(32);
    for (const int factor : {1, 4}) {
        SCOPED_TRACE(factor);
        QImage picture(32 * factor, 32 * factor, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        svg.render(&painter);
        painter.end();
        EXPECT_EQ(Differences(picture, icon, factor), 0);
    }
}

TEST(IconTheme, TheScalablePictureHasOneRectanglePerRunOfPixels) {
    const TIconImage icon = WindowIcon(32);
    int runs = 0;
    for (int y = 0; y < icon.Height; ++y)
        for (int x = 0; x < icon.Width; ++x) {
            const std::uint32_t p = icon.Pixels[std::size_t(y * icon.Width + x)];
            if (p >> 24 != 0 && (x == 0 || icon.Pixels[std::size_t(y * icon.Width + x - 1)] != p)) ++runs;
        }
    QFile file(kSvg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("<rect "), runs);
}
