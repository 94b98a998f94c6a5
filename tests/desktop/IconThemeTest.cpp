// The icon theme's pictures show exactly what the window shows: every
// pixel of each PNG equals the matching MAINICON image, read through the
// layer as the window reads it. Qt decodes the PNG, as the desktop would.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "platform/Forms.h"
#include "platform/Icons.h"

using namespace platform;

TEST(IconTheme, EachPictureEqualsTheWindowIconOfItsSize) {
    TResourceBytes group;
    ASSERT_TRUE(FindResourceBytes(HInstance, RT_GROUP_ICON, TResName("MAINICON"), group));
    const std::vector<TIconImage> images = LoadIconGroup(group);
    ASSERT_EQ(images.size(), 2u);
    for (const TIconImage& icon : images) {
        SCOPED_TRACE(icon.Width);
        const QString file = QStringLiteral(ICONS_DIR "/MAINICON-%1.png").arg(icon.Width);
        QImage png(file);
        ASSERT_FALSE(png.isNull()) << file.toStdString() << " does not load";
        png = png.convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(png.width(), icon.Width);
        ASSERT_EQ(png.height(), icon.Height);
        int differing = 0;
        for (int y = 0; y < icon.Height; ++y)
            for (int x = 0; x < icon.Width; ++x) {
                const std::uint32_t want = icon.Pixels[std::size_t(y * icon.Width + x)];
                const std::uint32_t got = png.pixel(x, y);
                // Fully transparent pixels differ only in colours nobody sees.
                if (want >> 24 == 0 && got >> 24 == 0) continue;
                if (want != got && differing++ < 3)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << got << " instead of " << want;
            }
        EXPECT_EQ(differing, 0);
    }
}
