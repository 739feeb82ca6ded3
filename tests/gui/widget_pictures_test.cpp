// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/pictures.h"

#include <QImage>
#include <gtest/gtest.h>

namespace versewell {
namespace {

// TilePicture(0) must light only the pixels where x and y are both even, so (0,0) and (2,0) get
// the lighter colour while (1,0) and (0,1) get the base colour. TilePicture(1) must alternate
// colour by row alone. An index past these two gives a null pixmap.
TEST(PicturesTest, TilesArePixelExact)
{
    const QImage dots = TilePicture(0).toImage();
    const QImage lines = TilePicture(1).toImage();
    ASSERT_EQ(dots.size(), QSize(100, 100));
    ASSERT_EQ(lines.size(), QSize(100, 100));
    // Mismatches are tallied instead of asserted pixel by pixel, so a bad tile ends in one failure
    // with a count rather than up to twenty thousand messages.
    int wrong = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const QRgb dot = (y % 2 == 0 && x % 2 == 0) ? qRgb(72, 80, 96) : qRgb(61, 69, 87);
            const QRgb line = y % 2 == 0 ? qRgb(232, 232, 232) : qRgb(255, 255, 255);
            wrong += dots.pixel(x, y) != dot;
            wrong += lines.pixel(x, y) != line;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(TilePicture(2).isNull());
}

TEST(PicturesTest, PicturesHaveTheirSizesAndAreNotBlank)
{
    struct Case {
        const char* name;
        QPixmap picture;
        QSize size;
    };
    std::vector<Case> cases = {
        {"background", BackgroundPicture(), QSize(800, 600)},
        {"logo", LogoPicture(), QSize(175, 21)},
        {"grip", GripPicture(), QSize(16, 16)},
        {"save", SavePicture(), QSize(16, 16)},
        {"about", AboutLogo(), QSize(47, 44)},
        {"close", ToolPicture(ToolImage::Close), QSize(28, 28)},
    };
    // All the toolbar tools except Close are expected at 32x32; Close alone is 28x28.
    for (ToolImage tool : {ToolImage::IncreaseFont, ToolImage::DecreaseFont, ToolImage::QuickReveal,
                           ToolImage::Collection, ToolImage::AddNew, ToolImage::Edit, ToolImage::Info,
                           ToolImage::Options, ToolImage::ToggleToolbar})
        cases.push_back({"tool", ToolPicture(tool), QSize(32, 32)});

    for (const Case& c : cases) {
        EXPECT_EQ(c.picture.size(), c.size) << c.name;
        const QImage image = c.picture.toImage();
        // A picture passes once any pixel has some alpha and a gray level above 60, so a fully
        // transparent or near-black picture fails. The scan stops at the first such pixel.
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0 && qGray(image.pixel(x, y)) > 60;
        EXPECT_TRUE(drawn) << c.name;
    }
}

TEST(PicturesTest, BackgroundIsDarkWithALighterRim)
{
    const QImage image = BackgroundPicture().toImage();
    // Pixels are sampled down the middle column x=400 and across row y=300. The top and left edge
    // pixels must be brighter than those 20 pixels inward. The corner pixel must be pure black.
    EXPECT_LE(qGray(image.pixel(400, 20)), 48);
    EXPECT_LE(qGray(image.pixel(400, 590)), 4) << "black toward the bottom";
    EXPECT_GT(qGray(image.pixel(400, 0)), qGray(image.pixel(400, 20))) << "rim along the top edge";
    EXPECT_GT(qGray(image.pixel(0, 300)), qGray(image.pixel(20, 300))) << "rim along the left edge";
    EXPECT_EQ(qGray(image.pixel(0, 0)), 0) << "outside the rounded corner";
}

} // namespace
} // namespace versewell
