// The shadowed headings stay readable in light and dark schemes: the
// heading has the contrast large text needs against the page, and its
// shadow, showing to the lower right, stands out from the page too.
#include <QImage>
#include <cstdio>
#include <map>

#include "Look.h"
#include "ScreenPicture.h"

using namespace testing_support;

namespace {

struct TSolid {
    QColor Colour;
    int Pixels = 0;
    double MeanX = 0, MeanY = 0;
};

// The two colours that fill the most pixels besides the ground: the
// heading's glyphs, and what shows of the shadow beneath them. Edges are
// blended and scatter over many colours of a few pixels each.
std::pair<TSolid, TSolid> FrontAndShadow(const QImage& picture, QColor ground) {
    std::map<QRgb, TSolid> solids;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb rgb = picture.pixel(x, y) & 0xFFFFFF;
            if (rgb == (ground.rgb() & 0xFFFFFF)) continue;
            TSolid& s = solids[rgb];
            s.Colour = QColor(rgb);
            ++s.Pixels;
            s.MeanX += x;
            s.MeanY += y;
        }
    TSolid first, second;
    for (auto& [rgb, s] : solids) {
        if (s.Pixels > first.Pixels)
            second = first, first = s;
        else if (s.Pixels > second.Pixels)
            second = s;
    }
    for (TSolid* s : {&first, &second})
        if (s->Pixels) s->MeanX /= s->Pixels, s->MeanY /= s->Pixels;
    return {first, second};
}

void ExpectReadable(const platform::TLabel& back, const platform::TLabel& front) {
    // Both labels of the pair, cut from their page.
    const QRect pair = QRect(front.Left(), front.Top(), front.Width(), front.Height()) |
                       QRect(back.Left(), back.Top(), back.Width(), back.Height());
    const QImage picture = Shoot(*front.Parent()).copy(pair);
    ASSERT_FALSE(picture.isNull());
    const QColor ground = Ground(picture);
    const auto [heading, shadow] = FrontAndShadow(picture, ground);
    std::printf("%s: heading %s (%d px, %.2f:1), shadow %s (%d px, %.2f:1) on %s\n", front.Name().c_str(),
                qPrintable(heading.Colour.name()), heading.Pixels, Contrast(heading.Colour, ground),
                qPrintable(shadow.Colour.name()), shadow.Pixels, Contrast(shadow.Colour, ground),
                qPrintable(ground.name()));
    ASSERT_GT(heading.Pixels, 100);
    ASSERT_GT(shadow.Pixels, 50);
    EXPECT_GE(Contrast(heading.Colour, ground), 3.0);
    EXPECT_GE(Contrast(shadow.Colour, ground), 2.0);
    EXPECT_GT(shadow.MeanX, heading.MeanX);
    EXPECT_GT(shadow.MeanY, heading.MeanY);
}

using HeadingContrast = LookFixture;

TEST_P(HeadingContrast, TitleAndRank) {
    ExpectReadable(*W().laBackTitle, *W().laFrontTitle);
    RunCommand(THow::Click);
    for (int i = 0; i < 6; ++i) {
        Choose(*W().rbAnswer1);
        RunCommand(THow::Click);
    }
    ASSERT_EQ(W().nbMain->PageIndex(), 2);
    ExpectReadable(*W().laBackRank, *W().laFrontRank);
}

// The colours do not depend on the style: one of each scheme.
INSTANTIATE_TEST_SUITE_P(Looks, HeadingContrast, ::testing::Values(kLooks[0], kLooks[2]), LookName);

}  // namespace
