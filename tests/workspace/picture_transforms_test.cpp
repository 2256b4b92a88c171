// Rotation and skew: the affine maps with nearest-neighbour sampling, and the previews
// that compute only what a view shows.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "workspace/picture_transforms.h"
#include "workspace/transform_controls.h"

namespace tracely {
namespace {

// The alpha byte is 0xFF in all three, so the black that frames a rotation differs from 0u, the
// transparent black a skew leaves where nothing maps.
constexpr QRgb kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kBlack = 0xFF000000u;

// Every pixel a colour of its own, so a moved pixel can be traced back.
QImage codedPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    // Red and green hold the low bytes of x and y, blue the rest: (300, 10) gives red 44, green
    // 10, blue 16. No two pixels agree as long as both sides stay within 4096.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    return img;
}

TEST(RotatePicture, QuarterTurnOf400x200ShrinksTheContentToHalfFramedInBlack)
{
    QImage src(400, 200, QImage::Format_ARGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x) src.setPixel(x, y, x < 200 ? kRed : kBlue);
    const QImage out = RotatePicture(src, 90.0f);
    ASSERT_EQ(out.size(), QSize(400, 200));
    ASSERT_EQ(out.format(), QImage::Format_ARGB32);

    // The box starts inside out, so a result that is black all over gives a width of -1 - 400 + 1
    // = -400 and fails the checks instead of passing by chance.
    int left = 400, right = -1, top = 200, bottom = -1;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x)
            if (out.pixel(x, y) != kBlack) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // Turned, the picture is 200 wide and 400 high; the scale 200/399 fits it.
    EXPECT_NEAR(right - left + 1, 100, 1);
    EXPECT_NEAR(bottom - top + 1, 200, 1);
    // The columns run from 0 to 399, so 199.5 is the middle: the content of about 100 columns
    // stands at about 150 to 249, and both outer columns belong to the frame.
    EXPECT_NEAR((left + right) / 2.0, 199.5, 1);
    EXPECT_EQ(out.pixel(0, 100), kBlack);
    EXPECT_EQ(out.pixel(399, 100), kBlack);
    // Counter-clockwise on the screen: the left (red) half goes to the bottom.
    EXPECT_EQ(out.pixel(200, 150), kRed);
    EXPECT_EQ(out.pixel(200, 50), kBlue);
}

TEST(RotatePicture, ClockwiseForNegativeAngles)
{
    QImage src(300, 300, QImage::Format_ARGB32);
    // The ground has the colour of the frame, so a red pixel in a result can only come from the
    // ray.
    src.fill(kBlack);
    // The ray is two rows thick because the centre of 300 rows lies between 149 and 150; rounding
    // to the nearest pixel then finds red on either side.
    for (int x = 150; x < 300; ++x) src.setPixel(x, 149, kRed), src.setPixel(x, 150, kRed);  // a ray to the right
    const QImage ccw = RotatePicture(src, 90.0f), cw = RotatePicture(src, -90.0f);
    EXPECT_EQ(ccw.pixel(150, 60), kRed) << "to the right turns upwards";
    EXPECT_EQ(cw.pixel(150, 240), kRed) << "to the right turns downwards";
}

TEST(SkewPicture, FxShiftsEachRowRightByFxTimesY)
{
    const QImage src = codedPicture(200, 100);
    const QImage out = SkewPicture(src, 0.1L, 0.0L);
    ASSERT_EQ(out.size(), src.size());
    for (int y : {0, 10, 50, 90}) {
        // The rows are multiples of 10, so 0.1 * y is whole and no rounding enters: in row 90 the
        // pixel of column 0 lands in column 9, and column 8 gets nothing.
        const int shift = y / 10;
        for (int x = 0; x + shift < 200; x += 7) ASSERT_EQ(out.pixel(x + shift, y), src.pixel(x, y)) << x << "," << y;
        if (shift > 0) EXPECT_EQ(out.pixel(shift - 1, y), 0u) << "transparent black where nothing maps";
    }
}

TEST(SkewPicture, FyShiftsEachColumnDownByFyTimesX)
{
    const QImage src = codedPicture(100, 200);
    const QImage out = SkewPicture(src, 0.0L, 0.2L);
    // The columns are multiples of 5 for whole shifts: column 95 moves down by 19. The bound on y
    // keeps the target row inside the picture.
    for (int x : {0, 5, 50, 95})
        for (int y = 0; y + x / 5 < 200; y += 9) ASSERT_EQ(out.pixel(x, y + x / 5), src.pixel(x, y));
}

TEST(SkewPicture, SingularSkewFoldsOntoTheDiagonalWithoutFailing)
{
    const QImage src = codedPicture(40, 40);
    // The determinant 1 - fx * fy is 0 here, so the map has no inverse to sample through. The
    // pixel (1, 0) lies off the diagonal and stays empty, while (10, 20) is one of those that fall
    // on (30, 30).
    const QImage out = SkewPicture(src, 1.0L, 1.0L);  // x' = y' = x + y
    ASSERT_EQ(out.size(), src.size());
    EXPECT_EQ(out.pixel(0, 0), src.pixel(0, 0));
    EXPECT_EQ(out.pixel(1, 0), 0u);
    EXPECT_NE(out.pixel(30, 30), 0u);
}

// A preview shows exactly the pixels of the full result, whatever part and zoom it shows.
struct ViewCase {
    const char* name;
    float angle;
    double fx, fy;
    double zoom;
    // Counted in zoomed pixels, not in picture pixels: at zoom 2.5 a view starting at x = 100
    // starts at picture column 40.
    QRect view;
};

class TransformPreview : public ::testing::TestWithParam<ViewCase> {};

TEST_P(TransformPreview, ShowsThePixelsOfTheFullResult)
{
    const ViewCase c = GetParam();
    const QImage src = codedPicture(230, 170);
    const QImage rotated = RotatePicture(src, c.angle);
    const QImage skewed = SkewPicture(src, c.fx, c.fy);
    const QImage rotView = RotatedView(src, c.angle, c.zoom, c.view);
    const QImage skewView = SkewedView(src, c.fx, c.fy, c.zoom, c.view);
    ASSERT_EQ(rotView.size(), c.view.size());
    for (int v = 0; v < c.view.height(); ++v)
        for (int u = 0; u < c.view.width(); ++u) {
            // The cast cuts off the fraction, which is a floor because the views have no negative
            // coordinates: at zoom 2.5, view column 101 gives 40.4 and shows picture column 40.
            const int rx = static_cast<int>((c.view.x() + u) / c.zoom), ry = static_cast<int>((c.view.y() + v) / c.zoom);
            // At zoom 0.3 the picture is about 69 x 51 on the screen, so a view of 100 x 80
            // reaches past it: column 70 would be picture column 233. Such pixels must be
            // transparent, not black like the frame of a rotation.
            if (rx >= 230 || ry >= 170) {
                ASSERT_EQ(rotView.pixel(u, v), 0u);
                continue;
            }
            ASSERT_EQ(rotView.pixel(u, v), rotated.pixel(rx, ry)) << u << "," << v;
            ASSERT_EQ(skewView.pixel(u, v), skewed.pixel(rx, ry)) << u << "," << v;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Views, TransformPreview,
    ::testing::Values(ViewCase{"WholeAtZoom1", 12.5f, 0.1, -0.05, 1.0, QRect(0, 0, 230, 170)},
                      ViewCase{"MiddleAtZoom1", -37.0f, -0.3, 0.2, 1.0, QRect(60, 40, 90, 70)},
                      ViewCase{"ZoomedIn", 90.0f, 0.5, 0.0, 2.5, QRect(100, 80, 120, 90)},
                      ViewCase{"ZoomedOutPastTheEdge", 180.0f, 0.0, 0.4, 0.3, QRect(0, 0, 100, 80)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransformControls, GaugeAngleAndLabel)
{
    // The gauge counts tenths of a degree with the sign turned round.
    EXPECT_EQ(GaugeAngle(125), -12.5f) << "to the right turns clockwise";
    EXPECT_EQ(AngleText(GaugeAngle(-1800)), "180.0");
    EXPECT_EQ(AngleText(GaugeAngle(0)), "0.0") << "no negative zero";
}

TEST(TransformControls, SkewEditsTakeEffectOnlyWhenBothReadCompletely)
{
    TSkewFactors f;
    // Blanks around a number and an exponent are accepted. The factor 0.125 is 12.5 hundredths, a
    // tie that goes to the even 12.
    EXPECT_TRUE(f.ReadEdits("0.125", " -2e-1 "));
    EXPECT_EQ(f.Fx(), 0.125L);
    EXPECT_EQ(f.FxGauge(), 12) << "round half to even";
    EXPECT_EQ(f.FyGauge(), -20);
    // In each pair one text is bad and the other may be good; the pair is refused as a whole and
    // the factor read before stays.
    for (auto [fx, fy] : {std::pair{"0.3x", "0"}, {"0,3", "0"}, {"0.3", ""}, {"", "0.1"}}) {
        EXPECT_FALSE(f.ReadEdits(fx, fy)) << fx << " / " << fy;
        EXPECT_EQ(f.Fx(), 0.125L);
    }
    // These would be 2500 and -1100 hundredths, while the gauge ends at 1000 on either side.
    EXPECT_TRUE(f.ReadEdits("25", "-11"));
    EXPECT_EQ(f.FxGauge(), 1000) << "beyond the gauge it stays at its end";
    EXPECT_EQ(f.FyGauge(), -1000);
}

TEST(TransformControls, SkewGaugesGiveHundredthsShownInGeneralNotation)
{
    TSkewFactors f;
    f.ReadGauges(7, -1000);
    EXPECT_EQ(TSkewFactors::GeneralText(f.Fx()), "0.07");
    EXPECT_EQ(TSkewFactors::GeneralText(f.Fy()), "-10");
    EXPECT_EQ(TSkewFactors::FixedText(0), "0.00");
    // 0.125 is exact in binary, so this is a true tie between 0.12 and 0.13.
    EXPECT_EQ(TSkewFactors::FixedText(0.125L), "0.12");
}

}  // namespace
}  // namespace tracely
