// The magnifier's cells: their size and place, the offset of a clicked cell, the
// outlines that stay visible on dark pixels, and the colour outside the picture.
#include <gtest/gtest.h>

#include "workspace/magnifier_geometry.h"

namespace tracely {
namespace {

TEST(Magnifier, DefaultSettingsGiveA225PixelSquareOf25By25Cells)
{
    TMagnifierGeometry g(12, 9);
    EXPECT_EQ(g.Side(), 225);
    EXPECT_EQ(g.CellRect(-12, -12), QRect(0, 0, 9, 9));
    EXPECT_EQ(g.CellRect(12, 12), QRect(216, 216, 9, 9));
    EXPECT_EQ(g.CellRect(0, 0), QRect(108, 108, 9, 9));
    int i = 99, k = 99;
    // The cell two to the right of and one above the centre.
    ASSERT_TRUE(g.CellAt(QPoint(108 + 18 + 4, 108 - 9 + 8), i, k));
    EXPECT_EQ(i, 2);
    EXPECT_EQ(k, -1);
    EXPECT_FALSE(g.CellAt(QPoint(225, 3), i, k));
}

TEST(Magnifier, DamagedSettingsStillGiveAMagnifierToClick)
{
    EXPECT_EQ(TMagnifierGeometry(255, 9).Radius(), 100);
    EXPECT_EQ(TMagnifierGeometry(3, 0).Side(), 7);
}

TEST(Magnifier, OutlineIsBlackOverLightPixelsAndWhiteOverDarkOnes)
{
    EXPECT_EQ(TMagnifierGeometry::OutlineColor(qRgb(0x77, 0x77, 0x77)), 0xFFFFFFFFu);
    EXPECT_EQ(TMagnifierGeometry::OutlineColor(qRgb(0x00, 0x78, 0x00)), 0xFF000000u);
    EXPECT_EQ(TMagnifierGeometry::OutlineColor(qRgb(0x00, 0x00, 0xFF)), 0xFF000000u);
}

TEST(Magnifier, CellsShowThePixelsAroundThePointAndTheOuterColourBeyondThePicture)
{
    QImage picture(3, 3, QImage::Format_ARGB32);
    picture.fill(qRgb(0, 0, 0));
    picture.setPixel(2, 1, qRgb(0xFF, 0, 0));
    TMagnifierGeometry g(1, 5);
    const QImage shown = g.Render(picture, 2, 1);
    ASSERT_EQ(shown.size(), QSize(15, 15));
    const QPoint centre = g.CellRect(0, 0).center();
    EXPECT_EQ(shown.pixel(centre), 0xFFFF0000u);
    EXPECT_EQ(shown.pixel(g.CellRect(0, 0).topLeft()), 0xFF000000u);  // black outline on red
    EXPECT_EQ(shown.pixel(g.CellRect(-1, 0).center()), 0xFF000000u);
    EXPECT_EQ(shown.pixel(g.CellRect(-1, 0).topLeft()), 0xFFFFFFFFu);  // white outline on black
    EXPECT_EQ(shown.pixel(g.CellRect(1, 0).center()), kMagnifierOuterColor);  // x = 3 is outside
}

}  // namespace
}  // namespace tracely
