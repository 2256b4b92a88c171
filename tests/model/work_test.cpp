/*
 * Checks how the digitized work keeps its axes, curves and the references between them in step
 * when entries are deleted, cleared or reset. Curves refer to axes by number, counted from 1, so
 * deleting an axis must move the later ones down and renumber the curves on them. The counts
 * decide which slots are in use, and slots beyond them may still hold old data. Queries about
 * users of an axis or about digitized data therefore have to stop at the counts.
 */
#include <gtest/gtest.h>

#include "model/work.h"

namespace tracely {
namespace {

TEST(Work, FreshWorkIsEmptyWithItsColoursAndDirections)
{
    TGrphWork w;
    EXPECT_EQ(w.ImageSource, -1);
    EXPECT_EQ(w.XAxisCount + w.YAxisCount + w.CurveCount + w.VarCount, 0);
    EXPECT_TRUE(w.NoPoints());
    EXPECT_TRUE(w.NothingDigitized());
    for (int i = 1; i <= TGrphWork::MaxAxes; ++i) {
        EXPECT_EQ(w.XAxes[i].Color, 0x00FF00);
        EXPECT_TRUE(w.XAxes[i].IsX);
        EXPECT_EQ(w.YAxes[i].Color, 0xFFFF00);
        EXPECT_FALSE(w.YAxes[i].IsX);
        EXPECT_EQ(w.Curves[i].Color, 0x00FFFF);
    }
}

// Four X axes named A..D; curves 1..5 on axes 1, 4, 3, 2, 3.
TGrphWork fourAxesFiveCurves()
{
    TGrphWork w;
    w.XAxisCount = 4;
    const char* names[] = {"A", "B", "C", "D"};
    for (int i = 1; i <= 4; ++i) {
        w.XAxes[i].Name = names[i - 1];
        // The start position records the original number of the axis, so the former axis 4 can
        // still be told by its 0004 after a move.
        w.XAxes[i].BasicStart = {PadCoord(i), "0010"};
    }
    w.CurveCount = 5;
    const int axisOf[] = {1, 4, 3, 2, 3};
    for (int c = 1; c <= 5; ++c) w.Curves[c].XAxis = axisOf[c - 1];
    return w;
}

TEST(Work, DeletingAnInnerAxisShiftsTheRestAndRenumbersTheirCurves)
{
    TGrphWork w = fourAxesFiveCurves();
    // The copy has to be taken before the deletion, which moves the axes within the array.
    const TAxDiscr oldFourth = w.XAxes[4];
    w.DeleteXAxis(2);
    EXPECT_EQ(w.XAxisCount, 3);
    EXPECT_EQ(w.XAxes[2].Name, "C");
    EXPECT_EQ(w.XAxes[3].Name, "D");
    EXPECT_EQ(w.XAxes[3].BasicStart.X, "0004");
    EXPECT_EQ(w.XAxes[4], oldFourth);  // out of use, still a copy of the old axis 4
    // References above 2 drop by one, so 1, 4, 3, 2, 3 become 1, 3, 2, 2, 2. Curve 4 was on the
    // deleted axis itself; its number stays 2 and now means the former axis 3.
    const int expected[] = {1, 3, 2, 2, 2};
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(w.Curves[c].XAxis, expected[c - 1]) << "curve " << c;
}

TEST(Work, DeletingTheLastAxisClearsItsSlotAndLeavesCurvesAlone)
{
    TGrphWork w = fourAxesFiveCurves();
    w.DeleteXAxis(4);
    EXPECT_EQ(w.XAxisCount, 3);
    // Nothing moves down here, so the slot is blanked and gets its default colour back, unlike
    // slot 4 after the deletion of an inner axis.
    EXPECT_TRUE(w.XAxes[4].Name.empty());
    EXPECT_TRUE(w.XAxes[4].Blank());
    EXPECT_EQ(w.XAxes[4].Color, 0x00FF00);
    // No reference is greater than 4, so none is renumbered. Curve 2 keeps a number that is now
    // beyond the axis count.
    EXPECT_EQ(w.Curves[2].XAxis, 4);
}

TEST(Work, YAxisDeletionRenumbersYAxisReferencesOnly)
{
    TGrphWork w;
    w.YAxisCount = 2;
    w.YAxes[2].Name = "second";
    w.CurveCount = 1;
    w.Curves[1].YAxis = 2;
    // The X reference has the same number as the Y reference, so a deletion that mixed up the two
    // directions would change it.
    w.Curves[1].XAxis = 2;
    w.DeleteYAxis(1);
    EXPECT_EQ(w.YAxes[1].Name, "second");
    EXPECT_FALSE(w.YAxes[1].IsX);
    EXPECT_EQ(w.Curves[1].YAxis, 1);
    EXPECT_EQ(w.Curves[1].XAxis, 2);
}

TEST(Work, AxisUserIsTheFirstCurveInCurveOrder)
{
    TGrphWork w = fourAxesFiveCurves();
    w.Curves[2].XAxis = 3;  // curves 2, 3 and 5 now on axis 3
    EXPECT_EQ(w.XAxisUser(3), 2);
    // Zero means that no curve uses the axis; curve 2 was the one on axis 4 until it was moved
    // above.
    EXPECT_EQ(w.XAxisUser(4), 0);
    w.CurveCount = 1;  // curves beyond the count are not asked
    EXPECT_EQ(w.XAxisUser(3), 0);
    // The work has no Y axes at all, so the query compares the curves' references without regard
    // to the axis count.
    w.Curves[1].YAxis = 7;
    EXPECT_EQ(w.YAxisUser(7), 1);
}

TEST(Work, DeleteCurveShiftsWholeCurvesWithTheirPoints)
{
    TGrphWork w;
    w.CurveCount = 3;
    for (int c = 1; c <= 3; ++c) {
        w.Curves[c].Name = "c" + std::to_string(c);
        w.Curves[c].PointCount = c;
        // The X position encodes curve and point: point 3 of curve 3 gets 10 * 3 + 3 = 33, kept as
        // 0033. After the shift this proves that the points moved with their curve.
        for (int p = 1; p <= c; ++p) w.Curves[c].Points[p].P = {PadCoord(10 * c + p), "0001"};
    }
    w.Curves[3].Color = 0x123456;
    w.DeleteCurve(1);
    EXPECT_EQ(w.CurveCount, 2);
    EXPECT_EQ(w.Curves[1].Name, "c2");
    EXPECT_EQ(w.Curves[2].Name, "c3");
    EXPECT_EQ(w.Curves[2].Color, 0x123456);
    EXPECT_EQ(w.Curves[2].Points[3].P.X, "0033");

    w.DeleteCurve(2);  // the last one is cleared
    EXPECT_EQ(w.CurveCount, 1);
    EXPECT_EQ(w.Curves[2].PointCount, 0);
    EXPECT_TRUE(w.Curves[2].Name.empty());
}

TEST(Work, NothingDigitizedLooksAtPointsAndAxesInUseOnly)
{
    TGrphWork w;
    w.XAxisCount = 1;
    w.YAxisCount = 1;
    w.CurveCount = 1;
    EXPECT_TRUE(w.NothingDigitized());

    w.YAxes[2].TickCount = 3;  // out of use
    EXPECT_TRUE(w.NothingDigitized());

    w.YAxes[1].ScaleFirst = {"0010", "", ""};  // incomplete still counts as blank
    EXPECT_TRUE(w.NothingDigitized());
    // Both coordinates are now present, which is enough even though the value is still empty.
    w.YAxes[1].ScaleFirst.Y = "0020";
    EXPECT_FALSE(w.NothingDigitized());
    EXPECT_TRUE(w.NoPoints());

    // The tick is blanked again so that the curve alone decides the next answers.
    w.YAxes[1].ScaleFirst = {};
    w.Curves[1].PointCount = 1;
    EXPECT_FALSE(w.NoPoints());
    EXPECT_FALSE(w.NothingDigitized());
}

TEST(Work, ClearCurveForReuseSetsTheKindOnlyWhenSomeCurveHasPoints)
{
    TGrphWork w;
    w.CurveCount = 2;
    w.Curves[2].Kind = 3;
    w.Curves[2].Name = "old";
    w.ClearCurveForReuse(2);
    EXPECT_EQ(w.Curves[2].Kind, 0);
    EXPECT_TRUE(w.Curves[2].Name.empty());

    // Points in a different curve are enough: with the unsymmetric flag set, the cleared curve now
    // gets kind 5. Without the flag the kind is 0, as it is when no curve has points.
    w.Curves[1].PointCount = 4;
    w.Curves[2].Kind = 3;
    w.UnsymErr = true;
    w.ClearCurveForReuse(2);
    EXPECT_EQ(w.Curves[2].Kind, 5);
    w.UnsymErr = false;
    w.Curves[2].Kind = 3;
    w.ClearCurveForReuse(2);
    EXPECT_EQ(w.Curves[2].Kind, 0);
}

TEST(Work, ResetEmptiesTheWorkButKeepsTheSecondErrorFlags)
{
    TGrphWork w = fourAxesFiveCurves();
    w.EntryNo = "12345";
    w.VarCount = 2;
    w.Vars[2] = {"EN", "MEV"};
    w.XVar = {"EN", "MEV", 1};
    w.UnsymErr = true;
    w.UnsymCode = -1;
    w.HasXErr2 = true;
    w.HasYErr2 = true;
    w.Curves[3].PointCount = 2;
    // Writing a point makes the curve allocate memory, without which the check for released memory
    // below would prove nothing.
    w.Curves[3].Points[2].P = {"0001", "0002"};
    w.XAxes[1].InUse = true;

    w.Reset("/pics/fig.png", 0);
    EXPECT_EQ(w.ImageFile, "/pics/fig.png");
    EXPECT_EQ(w.ImageSource, 0);
    EXPECT_TRUE(w.EntryNo.empty());
    EXPECT_EQ(w.VarCount + w.XAxisCount + w.CurveCount + w.UnsymCode, 0);
    EXPECT_FALSE(w.UnsymErr);
    EXPECT_EQ(w.Vars[2], TVarDiscr{});
    EXPECT_EQ(w.XVar, TVarAxDiscr{});
    EXPECT_TRUE(w.XAxes[1].Name.empty());
    EXPECT_FALSE(w.XAxes[1].InUse);
    EXPECT_TRUE(w.XAxes[1].Blank());
    EXPECT_EQ(w.Curves[3].PointCount, 0);
    EXPECT_EQ(w.Curves[3].Points.Allocated(), 0);  // point memory is given back
    EXPECT_TRUE(w.HasXErr2);
    EXPECT_TRUE(w.HasYErr2);
}

}  // namespace
}  // namespace tracely
