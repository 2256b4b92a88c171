// The rules of the extraction by colour on small pictures drawn pixel by pixel: which
// pixels are another colour, which run of a column is taken, what is left out, and the
// messages for what cannot be extracted.
#include <gtest/gtest.h>

#include <ostream>

#include <QImage>
#include <QPainter>

#include "curves/colour_extraction.h"
#include "model/work.h"

namespace tracely {
namespace {

// Every picture below is painted in these two colours, plus blue or grey where a case needs
// another line. The error messages name the white as the background FFFFFF, so changing it changes
// the expected texts.
constexpr TRgb kWhite{255, 255, 255};
constexpr TRgb kRed{220, 20, 30};

// The ARGB32 format makes setPixel take a colour; in an indexed format the same argument would be
// a palette index.
QImage Blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::white);
    return img;
}

// QRect's right() and bottom() are the last column and row inside it, hence the <= in both loops:
// QRect(10, 40, 80, 2) paints columns 10-89 of rows 40-41. Pixels are overwritten, not blended, so
// the order of calls decides what lies on top.
void Fill(QImage& img, const QRect& r, TRgb c)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) img.setPixel(x, y, qRgb(c.R, c.G, c.B));
}

// Tolerance, step, columns and blob sizes keep the defaults of TExtractParams; a test that depends
// on one sets it on the returned copy.
TExtractParams Params(TExtractMode mode, const QRect& region, TRgb colour = kRed)
{
    TExtractParams p;
    p.Mode = mode;
    p.Colour = colour;
    p.Region = region;
    return p;
}

// The two flags are separate because a pixel can be neither: fringes, greys and dark text are not
// the curve, yet must not count as a foreign colour that spoils a run.
struct TPixelCase {
    const char* Name;
    TRgb Pixel;
    bool Matches;
    bool Other;
};
// Cases print their names in the test runner.
void PrintTo(const TPixelCase& c, std::ostream* os) { *os << c.Name; }


class PixelClasses : public ::testing::TestWithParam<TPixelCase> {};

TEST_P(PixelClasses, BlendsWithBackgroundAndGreysAreNotAnotherColourOtherHuesAre)
{
    const TColourClasses classes(kRed, kDefaultExtractTolerance, kWhite);
    EXPECT_EQ(classes.Matches(GetParam().Pixel), GetParam().Matches);
    EXPECT_EQ(classes.IsOtherColour(GetParam().Pixel), GetParam().Other);
}

// RedBlueBlend is close to the mean of kRed and the blue curve's colour, the sort of pixel found
// where two curves meet, and it has to count as foreign. The names become part of the test names,
// so they must be unique and contain no blanks.
INSTANTIATE_TEST_SUITE_P(RedOnWhite, PixelClasses,
                         ::testing::Values(TPixelCase{"CurveCore", {200, 40, 50}, true, false},
                                           TPixelCase{"FaintFringe", {245, 190, 195}, false, false},
                                           TPixelCase{"GridGrey", {190, 190, 190}, false, false},
                                           TPixelCase{"BlackText", {0, 0, 0}, false, false},
                                           TPixelCase{"DarkRedOverGrid", {110, 40, 45}, false, false},
                                           TPixelCase{"BlueCurve", {30, 70, 210}, false, true},
                                           TPixelCase{"RedBlueBlend", {120, 45, 125}, false, true},
                                           TPixelCase{"GreenMarker", {20, 150, 60}, false, true}),
                         [](const ::testing::TestParamInfo<TPixelCase>& i) { return std::string(i.param.Name); });

TEST(ColourCoverage, WeighsTheCurveAgainstTheBackgroundAndCountsGreyAsUncovered)
{
    const TColourClasses red(kRed, 60, kWhite);
    EXPECT_NEAR(red.Coverage(kRed), 1.0, 1e-9);
    // Halfway between kRed and white is (237.5, 137.5, 142.5); the margin of 0.02 takes in the
    // rounding to whole channels.
    EXPECT_NEAR(red.Coverage({238, 138, 143}), 0.5, 0.02);
    EXPECT_NEAR(red.Coverage({128, 128, 128}), 0.0, 1e-9);
    // A black curve is weighed by brightness.
    const TColourClasses black({0, 0, 0}, 60, kWhite);
    // (255 - 128) / 255 is about 0.498. The same grey weighs nothing for red, since black has no
    // hue that could tell it from grey.
    EXPECT_NEAR(black.Coverage({128, 128, 128}), 0.5, 0.01);
}

struct TErrorCase {
    const char* Name;
    TExtractParams Params;
    const char* Message;
};
// Cases print their names in the test runner.
void PrintTo(const TErrorCase& c, std::ostream* os) { *os << c.Name; }


class ExtractionErrors : public ::testing::TestWithParam<TErrorCase> {};

// The picture holds a red stroke that the unchanged parameters can find, so each error comes from
// the one thing its case changes. The texts are compared whole, numbers included.
TEST_P(ExtractionErrors, GiveTheMessageAndNoPoint)
{
    QImage img = Blank(100, 80);
    Fill(img, QRect(10, 40, 80, 2), kRed);
    const TExtraction e = ExtractPoints(img, GetParam().Params);
    EXPECT_EQ(e.Error, GetParam().Message);
    EXPECT_TRUE(e.Points.empty());
}

// Works on a copy, so kGood stays as it is for the next case. The plain function pointer accepts
// only lambdas that capture nothing.
TExtractParams With(TExtractParams p, void (*change)(TExtractParams&))
{
    change(p);
    return p;
}

// The region is exactly the picture, columns 0-99 and rows 0-79, so one more pixel on a side is
// already outside.
const TExtractParams kGood = Params(TExtractMode::Line, QRect(0, 0, 100, 80));

// The messages give the region by its corners, both inside it: x 50 with width 51 ends at column
// 100, one past the last column 99, and x -1 with width 10 ends at column 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtractionErrors,
    ::testing::Values(
        TErrorCase{"RegionBeyondThePicture", With(kGood, [](TExtractParams& p) { p.Region = QRect(50, 10, 51, 20); }),
                   "The region 50,10,100,29 lies outside the picture (100 x 80 pixels)"},
        TErrorCase{"NegativeRegion", With(kGood, [](TExtractParams& p) { p.Region = QRect(-1, 0, 10, 10); }),
                   "The region -1,0,8,9 lies outside the picture (100 x 80 pixels)"},
        TErrorCase{"NoMatchingPixel", With(kGood, [](TExtractParams& p) { p.Colour = {0, 0, 255}; }),
                   "No pixel of the colour 0000FF within the tolerance 100 in the region 0,0,99,79"},
        TErrorCase{"BackgroundColour", With(kGood, [](TExtractParams& p) { p.Colour = {240, 240, 240}; }),
                   "The colour F0F0F0 is within the tolerance of the background FFFFFF of the region"},
        TErrorCase{"Tolerance", With(kGood, [](TExtractParams& p) { p.Tolerance = 256; }),
                   "The tolerance must lie between 0 and 255"},
        TErrorCase{"Step", With(kGood, [](TExtractParams& p) { p.Step = 0; }), "The step must be at least 1 pixel"},
        TErrorCase{"SizeRange", With(kGood, [](TExtractParams& p) {
                       p.Mode = TExtractMode::Markers;
                       p.MinSize = 10;
                       p.MaxSize = 9;
                   }),
                   "The blob size range must satisfy 1 <= MIN <= MAX"}),
    [](const ::testing::TestParamInfo<TErrorCase>& i) { return std::string(i.param.Name); });

// The curve covers 50 columns and the gap takes 5 of them, which leaves 45 points. In columns
// 20-24 and 30-40 two runs compete, and the one near row 30.5 must win over the stroke at row 10.
TEST(ExtractLine, TakesTheRunNearestThePreviousPointAndLeavesGapsOpen)
{
    QImage img = Blank(60, 60);
    // The two-point QRect includes both corners, unlike the form with width and height.
    Fill(img, QRect(QPoint(5, 30), QPoint(54, 31)), kRed);   // the curve, rows 30-31
    Fill(img, QRect(QPoint(20, 10), QPoint(40, 10)), kRed);  // a same-coloured stroke above
    // Must come after the curve, as it erases part of it; the stroke at row 10 stays and tempts
    // the trace to jump.
    Fill(img, QRect(QPoint(25, 30), QPoint(29, 31)), kWhite);  // a gap in the curve
    const TExtraction e = ExtractPoints(img, Params(TExtractMode::Line, QRect(0, 0, 60, 60)));
    ASSERT_EQ(e.Error, "");
    ASSERT_EQ(e.Points.size(), 45u);
    for (const TExtractedPoint& p : e.Points) {
        // The middle of a run over rows 30 and 31, so a two-pixel line gives a half row.
        EXPECT_DOUBLE_EQ(p.Y, 30.5) << p.X;
        EXPECT_TRUE(p.X < 25 || p.X > 29) << p.X;
    }
    // In the gap the stroke stands alone in its columns; it lies too far from the trace.
    EXPECT_EQ(e.Points.front().X, 5);
    EXPECT_EQ(e.Points.back().X, 54);
}

// With a step of 10 from the region's left edge, columns 10, 20, 30 and 40 are looked at. In
// column 30 the vertical line joins the frame and the curve into one run that reaches the edge, so
// no point is left there.
TEST(ExtractLine, StepsAlongTheColumnsAndLeavesOutRunsAtTheRegionEdge)
{
    QImage img = Blank(60, 60);
    Fill(img, QRect(QPoint(0, 20), QPoint(59, 20)), kRed);   // the curve
    Fill(img, QRect(QPoint(0, 5), QPoint(59, 5)), kRed);     // a frame line on the top edge
    Fill(img, QRect(QPoint(30, 5), QPoint(30, 50)), kRed);   // a vertical line from edge to edge
    // The top row 5 and bottom row 50 are chosen to coincide with the frame line and the ends of
    // the vertical line.
    TExtractParams p = Params(TExtractMode::Line, QRect(QPoint(10, 5), QPoint(49, 50)));
    p.Step = 10;
    const TExtraction e = ExtractPoints(img, p);
    ASSERT_EQ(e.Error, "");
    ASSERT_EQ(e.Points.size(), 3u);
    EXPECT_EQ(e.Points[0], (TExtractedPoint{10, 20}));
    EXPECT_EQ(e.Points[1], (TExtractedPoint{20, 20}));
    EXPECT_EQ(e.Points[2], (TExtractedPoint{40, 20}));
    EXPECT_EQ(e.LeftOutEdge, 4);  // the frame in three columns, the vertical line in the fourth
}

TEST(ExtractLine, ARunTouchedByAnotherColourIsAGapNotAShiftedPoint)
{
    QImage img = Blank(60, 60);
    Fill(img, QRect(QPoint(5, 30), QPoint(54, 31)), kRed);
    // Painted last, so columns 30 and 31 hold no red at all on the curve's rows.
    Fill(img, QRect(QPoint(30, 10), QPoint(31, 50)), {30, 70, 210});  // a blue curve across it
    const TExtraction e = ExtractPoints(img, Params(TExtractMode::Line, QRect(0, 0, 60, 60)));
    ASSERT_EQ(e.Error, "");
    for (const TExtractedPoint& p : e.Points) {
        EXPECT_DOUBLE_EQ(p.Y, 30.5);
        EXPECT_TRUE(p.X < 28 || p.X > 33) << p.X;
    }
    // Two columns are covered by blue and four more are given up beside it. Only those four had a
    // red run to leave out, hence the count of 4 below.
    EXPECT_EQ(e.Points.size(), 50u - 6u);
    EXPECT_EQ(e.LeftOutCrossing, 4);  // columns 28, 29, 32 and 33 beside the blue core
}

// Each rejected blob fails for one reason only: the one at the edge has 25 pixels and the one by
// the blue mark 9, both within 5 to 50. This keeps the three counters independent of the order of
// the checks.
TEST(ExtractMarkers, KeepsBlobsInTheSizeRangeAwayFromTheRegionEdge)
{
    QImage img = Blank(80, 60);
    Fill(img, QRect(10, 10, 5, 5), kRed);   // 25 pixels, centre (12, 12)
    Fill(img, QRect(30, 20, 4, 6), kRed);   // 24 pixels, centre (31.5, 22.5)
    Fill(img, QRect(50, 10, 2, 2), kRed);   // 4 pixels: too small
    Fill(img, QRect(50, 30, 10, 10), kRed);  // 100 pixels: too large
    Fill(img, QRect(0, 50, 5, 5), kRed);    // cut by the edge of the region
    Fill(img, QRect(20, 40, 3, 3), kRed);   // touching a blue mark
    // Meets the red mark only at a corner, (22, 42) against (23, 43), so a diagonal contact must
    // be enough to count as touching.
    Fill(img, QRect(23, 43, 3, 3), {30, 70, 210});
    TExtractParams p = Params(TExtractMode::Markers, QRect(0, 0, 80, 60));
    p.MinSize = 5;
    p.MaxSize = 50;
    const TExtraction e = ExtractPoints(img, p);
    ASSERT_EQ(e.Error, "");
    ASSERT_EQ(e.Points.size(), 2u);
    EXPECT_EQ(e.Points[0], (TExtractedPoint{12, 12}));
    EXPECT_EQ(e.Points[1], (TExtractedPoint{31.5, 22.5}));
    EXPECT_EQ(e.LeftOutSize, 2);
    EXPECT_EQ(e.LeftOutEdge, 1);
    EXPECT_EQ(e.LeftOutCrossing, 1);
}

// The grey row 13 cuts the marker in two through its centre, and the grey column 30 hides the
// curve completely in that column. Both have to be bridged for the expected points to come out.
TEST(ExtractionBridges, GreyLinesDrawnOverTheCurveOrAMarkerNeitherCutNorShiftThem)
{
    QImage img = Blank(60, 60);
    Fill(img, QRect(QPoint(5, 40), QPoint(54, 41)), kRed);   // a curve
    Fill(img, QRect(20, 10, 7, 7), kRed);                     // a marker, centre (23, 13)
    Fill(img, QRect(QPoint(0, 13), QPoint(59, 13)), {150, 150, 150});  // grid lines over them
    Fill(img, QRect(QPoint(30, 0), QPoint(30, 59)), {150, 150, 150});
    // Starting at row 25 keeps the marker out of the line extraction; the marker region further
    // down ends at row 30 and so keeps the curve out.
    TExtractParams line = Params(TExtractMode::Line, QRect(QPoint(0, 25), QPoint(59, 59)));
    const TExtraction l = ExtractPoints(img, line);
    ASSERT_EQ(l.Points.size(), 50u);
    // The points start at column 5, so index 25 is column 30, the one hidden by the grey line.
    EXPECT_EQ(l.Points[25], (TExtractedPoint{30, 40.5}));
    TExtractParams markers = Params(TExtractMode::Markers, QRect(QPoint(0, 0), QPoint(59, 30)));
    const TExtraction m = ExtractPoints(img, markers);
    ASSERT_EQ(m.Points.size(), 1u);
    EXPECT_EQ(m.Points[0], (TExtractedPoint{23, 13}));
}

TEST(ExtractMarkers, DiagonalNeighboursFormOneBlob)
{
    QImage img = Blank(40, 40);
    for (int i = 0; i < 6; ++i) Fill(img, QRect(10 + i, 10 + i, 1, 1), kRed);
    TExtractParams p = Params(TExtractMode::Markers, QRect(0, 0, 40, 40));
    // Equal to the number of pixels drawn: if diagonal neighbours were not joined, six blobs of
    // one pixel would all be too small.
    p.MinSize = 6;
    const TExtraction e = ExtractPoints(img, p);
    ASSERT_EQ(e.Points.size(), 1u);
    EXPECT_EQ(e.Points[0], (TExtractedPoint{12.5, 12.5}));
}

// Curves and axes are counted from 1. The axes are slightly tilted on purpose, so the box has to
// take the extremes of all four points: columns 49 and 51 come from the Y axis, 50 and 450 from
// the X axis, giving 49-450, and rows 20-352.
TEST(DefaultRegion, IsTheBoxOfTheCurvesAxisBasicPointsClippedToThePicture)
{
    TGrphWork work;
    work.CurveCount = 1;
    work.XAxisCount = 1;
    work.YAxisCount = 1;
    const QImage img = Blank(500, 400);
    EXPECT_TRUE(DefaultExtractRegion(work, 1, img).isNull());  // no axes chosen
    work.Curves[1].XAxis = 1;
    work.Curves[1].YAxis = 1;
    work.XAxes[1].BasicStart = {"0050", "0350"};
    work.XAxes[1].BasicEnd = {"0450", "0352"};
    work.YAxes[1].BasicStart = {"0049", "0351"};
    work.YAxes[1].BasicEnd = {"0051", "0020"};
    EXPECT_EQ(DefaultExtractRegion(work, 1, img), QRect(QPoint(49, 20), QPoint(450, 352)));
    // Column 600 lies beyond the 500-pixel picture, so the right side is clipped to 499.
    work.XAxes[1].BasicEnd = {"0600", "0352"};
    EXPECT_EQ(DefaultExtractRegion(work, 1, img), QRect(QPoint(49, 20), QPoint(499, 352)));
    // Curve 2 is above CurveCount, and the answer is a null region.
    EXPECT_TRUE(DefaultExtractRegion(work, 2, img).isNull());
}

TEST(AxisStep, GivesTheColumnsOfWholeMultiplesOfTheStepOnALinearOrLogarithmicXAxis)
{
    TGrphWork work;
    work.CurveCount = 1;
    work.XAxisCount = 1;
    work.Curves[1].XAxis = 1;
    // A reference into work, so the tick changes below reach the next AxisStepColumns call.
    TAxDiscr& x = work.XAxes[1];
    auto tick = [](const char* px, const char* value) {
        TAxPnt t;
        t.X = px;
        t.Y = "0400";
        t.Value = value;
        return t;
    };
    x.AddTick(tick("0100", "0"));
    x.AddTick(tick("0300", "5"));
    x.AddTick(tick("0500", "10"));
    std::string error;
    const QRect region(QPoint(90, 0), QPoint(460, 400));
    // The ticks give 40 pixels per unit, so 2.5 units are 100 pixels. The multiples 0, 2.5, 5 and
    // 7.5 fall in the region; 10 would be column 500, past its right edge 460.
    EXPECT_EQ(AxisStepColumns(work, 1, 2.5, region, error), (std::vector<int>{100, 200, 300, 400}));
    EXPECT_EQ(error, "");

    work.XVar.Scale = 1;  // logarithmic: the step is in decades
    x.SetTickRows({tick("0100", "1"), tick("0300", "10"), tick("0500", "100")});
    // A decade spans 200 pixels here, so half a decade again steps by 100.
    EXPECT_EQ(AxisStepColumns(work, 1, 0.5, region, error), (std::vector<int>{100, 200, 300, 400}));

    // Columns 110-190 span 0.05 to 0.45 decades, between the multiples 0 and 0.5.
    EXPECT_TRUE(AxisStepColumns(work, 1, 0.5, QRect(QPoint(110, 0), QPoint(190, 400)), error).empty());
    EXPECT_EQ(error, "No whole multiple of the step in X-axis units lies in the region");
    // 0.001 decades are 0.2 pixels, less than one column.
    EXPECT_TRUE(AxisStepColumns(work, 1, 0.001, region, error).empty());
    EXPECT_EQ(error, "The step in X-axis units must be positive and at least one pixel wide");
    x.SetTickRows({tick("0100", "1")});
    EXPECT_TRUE(AxisStepColumns(work, 1, 0.5, region, error).empty());
    EXPECT_EQ(error, "The X axis of the curve needs two ticks at different columns to take the step from");
    work.Curves[1].XAxis = 0;
    EXPECT_TRUE(AxisStepColumns(work, 1, 0.5, region, error).empty());
    EXPECT_EQ(error, "The curve has no X axis to take the step from");
}

TEST(ExtractLine, TakesOnlyTheGivenColumnsInsideTheRegion)
{
    QImage img = Blank(60, 60);
    Fill(img, QRect(QPoint(0, 20), QPoint(59, 20)), kRed);
    TExtractParams p = Params(TExtractMode::Line, QRect(QPoint(5, 0), QPoint(49, 59)));
    // 2 and 55 lie on either side of the region's columns 5-49 and are passed over without an
    // error. The uneven spacing of the others shows that the list itself sets the columns.
    p.Columns = {2, 11, 30, 31, 55};
    const TExtraction e = ExtractPoints(img, p);
    ASSERT_EQ(e.Error, "");
    EXPECT_EQ(e.Points, (std::vector<TExtractedPoint>{{11, 20}, {30, 20}, {31, 20}}));
}

TEST(HexColour, ReadsSixHexDigitsWithAnOptionalHash)
{
    TRgb c;
    ASSERT_TRUE(ParseHexColour("#1a2B3c", c));
    EXPECT_EQ(c, (TRgb{0x1A, 0x2B, 0x3C}));
    EXPECT_EQ(HexColour(c), "1A2B3C");
    // "0x1234" has the right length but x is no hex digit, and "#" leaves nothing after the hash.
    for (const char* bad : {"", "12345", "1234567", "12345G", "#", "0x1234"}) EXPECT_FALSE(ParseHexColour(bad, c)) << bad;
}

}  // namespace
}  // namespace tracely
