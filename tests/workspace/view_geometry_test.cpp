// The picture view's geometry: the zoom of the gauge, the picture pixel of a mouse
// position (also on a screen scaled by 2), the drawing of the view by the same rule, and
// the repaint area of a changed picture rectangle.
#include <gtest/gtest.h>

#include <ostream>

#include "workspace/view_geometry.h"

namespace tracely {
namespace {

TEST(ZoomGauge, TenToThePowerOfThePositionOverOneHundredWithItsLabel)
{
    EXPECT_DOUBLE_EQ(ZoomOfGauge(0), 1.0);
    EXPECT_NEAR(ZoomOfGauge(100), 10.0, 1e-12);
    EXPECT_NEAR(ZoomOfGauge(-100), 0.1, 1e-12);
    EXPECT_EQ(ZoomLabelText(ZoomOfGauge(20)), "158.5%");
    EXPECT_EQ(ZoomLabelText(ZoomOfGauge(-100)), "10.0%");
}

struct PixelCase {
    const char* name;
    double zoom, ratio;
    int scrollX;
    double mouseX;
    int px;
};

// The runner names a case by its name, not by its bytes.
void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }

class MousePixel : public ::testing::TestWithParam<PixelCase> {};

TEST_P(MousePixel, IsThePicturePixelUnderTheMouse)
{
    const PixelCase& c = GetParam();
    TViewGeometry g{c.zoom, c.ratio, c.scrollX, c.scrollX};
    EXPECT_EQ(g.PictureX(c.mouseX), c.px);
    EXPECT_EQ(g.PictureY(c.mouseX), c.px);
}

INSTANTIATE_TEST_SUITE_P(
    ZoomScrollAndScreenScale, MousePixel,
    ::testing::Values(PixelCase{"zoom2_scroll100_x50", 2.0, 1.0, 100, 50, 75},
                      PixelCase{"zoom2_scroll100_x50_at_ratio2", 2.0, 2.0, 100, 50, 75},
                      PixelCase{"half_pixel_at_ratio2_stays_in_the_pixel", 2.0, 2.0, 100, 51.5, 75},
                      PixelCase{"next_pixel_at_ratio2", 2.0, 2.0, 100, 52, 76},
                      PixelCase{"zoom1_ratio2_half_logical_pixel", 1.0, 2.0, 0, 10.5, 10},
                      PixelCase{"zoom_tenth", 0.1, 1.0, 0, 19, 190},
                      PixelCase{"zoom_158_5_percent", ZoomOfGauge(20), 1.0, 0, 100, 63}),
    [](const ::testing::TestParamInfo<PixelCase>& info) { return std::string(info.param.name); });

// A picture whose every column has its own colour: the column a pixel shows is read
// back from the colour.
QImage ColumnPicture(int w, int h)
{
    QImage p(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.setPixel(x, y, qRgb(x & 0xFF, x >> 8, y & 0xFF));
    return p;
}

TEST(ViewDrawing, EveryDevicePixelShowsThePixelTheMouseThereWouldClick)
{
    const QImage picture = ColumnPicture(400, 300);
    for (double ratio : {1.0, 2.0, 1.5}) {
        for (double zoom : {0.1, ZoomOfGauge(20), 2.0, 4.0}) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << " zoom " << zoom);
            TViewGeometry g{zoom, ratio, 13, 7};
            const QRect area(0, 0, 240, 3);
            QImage out(area.size(), QImage::Format_RGB32);
            RenderViewArea(picture, g, area, out, 0xFF00FF00u);
            for (int d = 0; d < area.width(); ++d) {
                // The mouse over device pixel d reports the logical position d / ratio.
                const int px = g.PictureX(d / ratio);
                const QRgb shown = out.pixel(d, 0);
                if (px >= picture.width()) {
                    EXPECT_EQ(shown, 0xFF00FF00u) << "device " << d;
                } else {
                    EXPECT_EQ(qRed(shown) + 256 * qGreen(shown), px) << "device " << d;
                }
            }
        }
    }
}

TEST(ViewDrawing, RepaintAreaOfAChangedRectangleCoversEveryDevicePixelShowingIt)
{
    const QRect changed(37, 21, 9, 9);  // a cross of arm length 4
    for (double ratio : {1.0, 2.0}) {
        for (double zoom : {1.0, 4.0, ZoomOfGauge(-37)}) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << " zoom " << zoom);
            TViewGeometry g{zoom, ratio, 25, 11};
            const QRect logical = g.ViewRectOf(changed);
            for (int d = 0; d < 400; ++d) {
                const int px = g.PictureXOfDevice(d);
                if (px < changed.left() || px > changed.right()) continue;
                EXPECT_GE(d / ratio, logical.left());
                EXPECT_LT(d / ratio, logical.right() + 1);
            }
            // A small mark asks for a small repaint.
            EXPECT_LE(logical.width(), static_cast<int>(changed.width() * zoom) + 5);
        }
    }
}

}  // namespace
}  // namespace tracely
