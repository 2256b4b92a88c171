// Extracted points join a curve as clicked points would: kind of the "Point" mode, rows
// sorted by pixel X, coordinates padded to four digits; refusals leave the work alone,
// and what was added can be taken back.
#include <gtest/gtest.h>

#include <ostream>

#include "curves/curve_kind.h"
#include "curves/extracted_points.h"
#include "curves/point_rows.h"
#include "model/messages.h"
#include "model/work.h"

namespace tracely {
namespace {

TPnt Pnt(const char* x, const char* y)
{
    TPnt p;
    p.X = x;
    p.Y = y;
    return p;
}

// Curve 1 with two points, the second with a Y error mark; curve 2 a min-max curve.
void TwoCurves(TGrphWork& w)
{
    w.CurveCount = 2;
    TCurve& c = w.Curves[1];
    // Differs from the kind expected after an add, so the tests can tell whether the kind was
    // changed or left alone.
    c.Kind = CurveKind::ErrXY;
    c.PointCount = 2;
    c.Points[1].P = Pnt("0100", "0200");
    c.Points[2].P = Pnt("0300", "0150");
    c.Points[2].ErrY[1] = Pnt("0300", "0140");
    TCurve& m = w.Curves[2];
    m.Kind = CurveKind::MinMax;
    m.MinMax = true;
    m.PointCount = 1;
    // A min-max point has no P of its own, only the pair in ErrY[1] and ErrY[2].
    m.Points[1].ErrY[1] = Pnt("0050", "0060");
    m.Points[1].ErrY[2] = Pnt("0051", "0090");
}

TEST(AddExtractedPoints, AddsOrdinaryPointsSortedByXAndSkipsPixelsAlreadyInTheCurve)
{
    TGrphWork w;
    TwoCurves(w);
    RecordingMessages messages;
    // Given out of order and with fractions, which are rounded to whole pixels before sorting and
    // comparing: (350.4, 12.6) becomes 0350 0013, and (7.5, 199.49) becomes 0008 0199.
    const auto added = AddExtractedPoints(w, 1, {{350.4, 12.6}, {7.5, 199.49}, {99.6, 200.2}, {200, 175}}, messages);
    ASSERT_TRUE(added.has_value());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(added->AlreadyThere, 1);  // (99.6, 200.2) is the pixel 0100 0200
    // The result lists only the points that were really added, in the order of X and not in the
    // order given.
    ASSERT_EQ(added->Points.size(), 3u);
    EXPECT_EQ(added->Points[0], Pnt("0008", "0199"));
    EXPECT_EQ(added->Points[1], Pnt("0200", "0175"));
    EXPECT_EQ(added->Points[2], Pnt("0350", "0013"));

    const TCurve& c = w.Curves[1];
    EXPECT_EQ(c.Kind, CurveKind::Point);
    EXPECT_FALSE(c.MinMax);
    ASSERT_EQ(c.PointCount, 5);
    const char* xs[] = {"0008", "0100", "0200", "0300", "0350"};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(c.Points[i].P.X, xs[i - 1]) << i;
    EXPECT_EQ(c.Points[4].ErrY[1], Pnt("0300", "0140"));  // the mark stays with its point
    EXPECT_EQ(c.Points[3].ErrY[1], TPnt{});
}

TEST(AddExtractedPoints, UseTheUnsymmetricListAndKeepSecondMarksInAnUnsymmetricWork)
{
    TGrphWork w;
    TwoCurves(w);
    w.UnsymErr = true;
    w.Curves[1].Kind = CurveKind::Unsym;
    // The second mark is what an ordinary point list would lose. The new point at X 200 moves its
    // owner from place 2 to 3, and the mark must move with it.
    w.Curves[1].Points[2].ErrY[2] = Pnt("0300", "0160");
    RecordingMessages messages;
    ASSERT_TRUE(AddExtractedPoints(w, 1, {{200, 175}}, messages).has_value());
    const TCurve& c = w.Curves[1];
    EXPECT_EQ(c.Kind, CurveKind::Unsym);
    ASSERT_EQ(c.PointCount, 3);
    EXPECT_EQ(c.Points[2].P, Pnt("0200", "0175"));
    EXPECT_EQ(c.Points[3].ErrY[2], Pnt("0300", "0160"));
}

struct TRefusal {
    const char* Name;
    int Curve;
    // A number instead of a list, as one case needs nearly as many points as a curve can hold.
    int PointsToAdd;
    const char* Message;
};
// Cases print their names in the test runner.
void PrintTo(const TRefusal& c, std::ostream* os) { *os << c.Name; }


class AddExtractedPointsRefusal : public ::testing::TestWithParam<TRefusal> {};

// Each refusal returns no value and shows exactly one error box, and the counts and kinds of both
// curves stay as they were.
TEST_P(AddExtractedPointsRefusal, ShowsTheMessageAndChangesNothing)
{
    TGrphWork w;
    TwoCurves(w);
    // Copies taken before the call, since the work itself is what might change.
    const TCurve before1 = w.Curves[1], before2 = w.Curves[2];
    std::vector<TExtractedPoint> points;
    // Gives every point its own pixel: X runs from 0 to 8999, then Y goes up by one, so 9000
    // becomes (0, 1). Repeated pixels would be skipped as already there and the curve might not
    // overflow.
    for (int i = 0; i < GetParam().PointsToAdd; ++i) points.push_back({static_cast<double>(i % 9000), static_cast<double>(i / 9000)});
    RecordingMessages messages;
    EXPECT_FALSE(AddExtractedPoints(w, GetParam().Curve, points, messages).has_value());
    EXPECT_EQ(messages.shown, (std::vector<RecordingMessages::Box>{{"ERROR", GetParam().Message}}));
    EXPECT_EQ(w.Curves[1].PointCount, before1.PointCount);
    EXPECT_EQ(w.Curves[1].Kind, before1.Kind);
    EXPECT_EQ(w.Curves[2].PointCount, before2.PointCount);
    EXPECT_EQ(w.Curves[2].Kind, before2.Kind);
}

// The last case adds MaxPoints - 1 points to the two already in curve 1, which makes MaxPoints +
// 1, just one too many.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddExtractedPointsRefusal,
    ::testing::Values(TRefusal{"CurveBeyondTheCount", 3, 1, "There is no curve 3 (the work has 2 curves)"},
                      TRefusal{"CurveZero", 0, 1, "There is no curve 0 (the work has 2 curves)"},
                      TRefusal{"MinMaxCurve", 2, 1, kMinMaxCurveText},
                      TRefusal{"MoreThanACurveHolds", 1, TCurve::MaxPoints - 1, kCurveFullText}),
    [](const ::testing::TestParamInfo<TRefusal>& i) { return std::string(i.param.Name); });

TEST(RemoveAddedPoints, GivesBackTheCurveAsItWas)
{
    TGrphWork w;
    TwoCurves(w);
    const TCurve before = w.Curves[1];
    RecordingMessages messages;
    // The X values 10, 200 and 400 fall before, between and after the existing 100 and 300, so the
    // removal has to take points from the front, the middle and the end.
    const auto added = AddExtractedPoints(w, 1, {{10, 10}, {200, 175}, {400, 20}}, messages);
    ASSERT_TRUE(added.has_value());
    // Needs the value returned by the add, which tells it what to take out and lets it restore the
    // former kind.
    RemoveAddedPoints(w, *added);
    const TCurve& c = w.Curves[1];
    EXPECT_EQ(c.Kind, before.Kind);
    EXPECT_EQ(c.MinMax, before.MinMax);
    ASSERT_EQ(c.PointCount, before.PointCount);
    for (int i = 1; i <= c.PointCount; ++i) EXPECT_EQ(c.Points[i], before.Points[i]) << i;
    // The storage must shrink back as well, to two points, not just the count.
    EXPECT_EQ(c.Points.Allocated(), before.PointCount);
}

}  // namespace
}  // namespace tracely
