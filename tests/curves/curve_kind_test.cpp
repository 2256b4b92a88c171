/*
 * Checks how DeriveKind rebuilds a curve's kind from its stored points: a table of small curves
 * runs through one loop, and a separate test settles which text makes a mark. No points give 0,
 * the min-max flag with points gives 5, and otherwise the first marked point decides between 2 and
 * 6.
 */
#include <gtest/gtest.h>

#include "curves/curve.h"
#include "curves/curve_kind.h"

namespace tracely {
namespace {

// A point with marks given as "x" (set) or "" (not set) for ErrX1, ErrX2, ErrY1, ErrY2.
TCrvPnt Marked(const char* x1, const char* x2, const char* y1, const char* y2)
{
    // The point itself is the same in each case, so the result can depend only on the marks, the
    // flag and the number of points.
    TCrvPnt p;
    p.P = {"0100", "0100"};
    p.ErrX[1].X = x1;
    p.ErrX[2].X = x2;
    p.ErrY[1].X = y1;
    p.ErrY[2].X = y2;
    return p;
}

TEST(DeriveKind, RebuildsKindFromStoredPoints)
{
    struct Case {
        const char* what;
        bool minMax;
        std::vector<TCrvPnt> points;
        int kind;
    };
    const std::vector<Case> cases = {
        {"no points", false, {}, 0},
        {"no points, min-max flag", true, {}, 0},
        {"plain points", false, {Marked("", "", "", ""), Marked("", "", "", "")}, 2},
        {"only ErrX[1] marks", false, {Marked("0090", "", "", ""), Marked("0091", "", "", "")}, 2},
        {"ErrY[2] on the first marked point", false, {Marked("", "", "", ""), Marked("", "", "0090", "0110")}, 6},
        {"ErrX[2] alone", false, {Marked("", "0120", "", "")}, 6},
        {"first marked point decides, later ErrY[2] ignored", false,
         {Marked("0090", "", "", ""), Marked("", "", "0090", "0110")}, 2},
        {"min-max whatever the marks", true, {Marked("", "", "0090", "0110")}, 5},
    };
    for (const Case& c : cases) {
        TCurve curve;
        curve.MinMax = c.minMax;
        curve.PointCount = static_cast<int>(c.points.size());
        // The vector counts from 0 and the curve's points from 1, hence the shift by one.
        for (int i = 1; i <= curve.PointCount; ++i) curve.Points[i] = c.points[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(DeriveKind(curve), c.kind) << c.what;
    }
}

TEST(DeriveKind, MarkCountsByItsXText)
{
    TCurve curve;
    curve.PointCount = 1;
    curve.Points[1] = Marked("", "", "", "");
    curve.Points[1].ErrY[2].Y = "0100";  // Y text alone does not make a mark
    EXPECT_EQ(DeriveKind(curve), 2);
}

}  // namespace
}  // namespace tracely
