/*
 * Checks the two keyboard ways of working on a picture: stepping the pointer and nudging a
 * selected point or mark. Pointer steps are calculated in logical screen positions but judged by
 * the picture pixel they reach, across several zooms, screen ratios and scroll offsets. Nudges run
 * inside the undo history, and the tests compare the work's cells, the pixels shown and the number
 * of recorded steps.
 */
#include <gtest/gtest.h>

#include "undo_fixture.h"
#include "workspace/mark_nudge.h"
#include "workspace/pointer_keys.h"

namespace tracely {
namespace {

// ---- Arrow keys move the pointer by picture pixels -----------------------------------------

struct PointerCase {
    const char* Name;
    double Zoom;
    double Ratio;
    int Scroll;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of PointerCase;
// failures then show the case name.
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.Name; }

struct PointerSteps : ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerSteps, AnArrowReachesTheNextPicturePixelAndShiftTheTenth)
{
    const PointerCase& c = GetParam();
    TViewGeometry g;
    g.Zoom = c.Zoom;
    g.PixelRatio = c.Ratio;
    g.ScrollX = g.ScrollY = c.Scroll;
    QPoint at(203, 117);
    // The starting pixel depends on each view, so the expectations are relative to it.
    const int px = g.PictureX(at.x()), py = g.PictureY(at.y());
    // Every step starts from the position the last one returned, so a rounding error at a
    // fractional zoom would add up and show within five steps.
    for (int k = 1; k <= 5; ++k) {
        at = PointerAfterStep(g, at, 1, 0);
        EXPECT_EQ(g.PictureX(at.x()), px + k) << "step " << k;
        EXPECT_EQ(g.PictureY(at.y()), py);
    }
    at = PointerAfterStep(g, at, 0, -kPointerShiftStep);
    EXPECT_EQ(g.PictureY(at.y()), py - 10);
    // Five steps right and one left end at px + 4.
    at = PointerAfterStep(g, at, -1, 0);
    EXPECT_EQ(g.PictureX(at.x()), px + 4);
}

INSTANTIATE_TEST_SUITE_P(Views, PointerSteps,
                         ::testing::Values(PointerCase{"ZoomOne", 1, 1, 0}, PointerCase{"ZoomFourScrolled", 4, 1, 37},
                                           PointerCase{"ZoomOneAndAHalfOnAScaledScreen", 1.585, 1.5, 11},
                                           PointerCase{"ZoomOneOnADoubleScreen", 1, 2, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PointerSteps, BelowZoomOneAStepMovesOneLogicalPixel)
{
    TViewGeometry g;
    g.Zoom = 0.25;
    // At zoom 0.25 one logical pixel covers four picture pixels. A step to the very next picture
    // pixel would be a quarter of a logical pixel and could not move the pointer, so it goes to
    // 101, which is picture pixel 404.
    const QPoint at = PointerAfterStep(g, QPoint(100, 100), 1, 0);
    EXPECT_EQ(at, QPoint(101, 100));
    EXPECT_EQ(g.PictureX(at.x()), 404);
}

// ---- Alt+arrow moves the selected point or mark ---------------------------------------------

struct NudgeTest : UndoTest {
    const QSize size{Width, Height};
    // The merge key contains the axis shown and the selected tick, so moves of the same tick join
    // into one undo step while another tick starts its own.
    void NudgeTick(int dx, int dy)
    {
        Axis(true, "Move Tick", [&] { return NudgeAxisPoint(xPanel, TAxisPoint::Tick, dx, dy, size); },
             TMergeKey{3, 1, xPanel.Shown(), xPanel.SelectedTick()});
    }
    // The row and the column are both in the key, so moving a point and then its error mark stays
    // two separate steps.
    void NudgePoint(int column, int dx, int dy)
    {
        history.RecordRows("Move Point", [&] {
            marks.Apply(NudgeCell(editor, column, dx, dy, size, modes.LastPointColor()).Marks);
        }, TMergeKey{4, editor.CurveNo, editor.Current().Selected, column});
    }
};

TEST_F(NudgeTest, ATickMovesInTheWorkAndOnThePictureAsOneStep)
{
    marks.Apply(xPanel.SelectTick(2).Marks);
    const QRgb highlight = RgbOfColor(modes.LastPointColor());
    // The state is taken after the selection, so undo is expected to bring back the tick's place
    // with the tick still selected.
    const TUndoState before = State();
    NudgeTick(1, 0);
    NudgeTick(1, 0);
    EXPECT_EQ(work().XAxes[1].Ticks[2], (TAxPnt{"0302", "0440", "10"}));
    // Row 437 lies just above the axis line at 440, so these pixels belong to the tick's stroke
    // alone. The old place at x 300 must return to the bare picture there, while the axis line
    // below has to be restored.
    EXPECT_EQ(Shown(302, 437), highlight) << "the selected tick keeps its highlight";
    EXPECT_EQ(Shown(300, 437), Clean(300, 437)) << "its old stroke is gone";
    EXPECT_NE(Shown(300, 440), Clean(300, 440)) << "the axis line under it is drawn again";
    EXPECT_EQ(history.Count(), 1) << "repeated moves of one tick merge";
    history.Undo();
    const TUndoState undone = State();
    EXPECT_EQ(undone, before) << FirstDifference(undone, before);
}

TEST_F(NudgeTest, APointStaysWithinThePictureAndAnErrorMarkMovesAlone)
{
    ArmCurve(TCurveMode::ErrY);
    ClickAt(250, 240);
    // Only column 2 goes from 240 to 239; the point in column 0 stays at 250,260.
    NudgePoint(2, 0, -1);
    EXPECT_EQ(editor.PointRows.RowAt(3), (TPointRows::Row{"0250 0260", "", "0250 0239"}));
    EXPECT_EQ(Shown(251, 239), RgbOfColor(modes.LastPointColor()));

    // The cell is written straight to the far corner, so a move by 1,1 would leave the picture and
    // has to be held at the edge.
    editor.PointRows.SetCell(3, 0, "0640 0480");
    NudgePoint(0, 1, 1);
    EXPECT_EQ(editor.PointRows.Cell(3, 0), "0640 0480") << "the far edges are the last click bounds";
    NudgePoint(1, 1, 0);
    EXPECT_EQ(editor.PointRows.Cell(3, 1), "") << "an empty cell has nothing to move";
}

}  // namespace
}  // namespace tracely
