// What a press over the picture does by the digitizing state: the inclusive bounds, the
// magnifier that only looks in state 1, and its refinement of the click in state 2.
#include <gtest/gtest.h>

#include "workspace/click_rules.h"
#include "workspace/input_fixture.h"

namespace tracely {
namespace {

// Plays the magnifier window: it notes where and how often it was opened and answers with the
// values set by the test. The offsets are handed out even when accept is false, so the code under
// test has to go by the return value.
struct FakeMagnifier : IMagnifier {
    bool accept = false;
    int dx = 0, dy = 0;
    int opened = 0;
    int x = -1, y = -1;
    bool Magnify(int atX, int atY, int& outDx, int& outDy) override
    {
        ++opened;
        x = atX;
        y = atY;
        outDx = dx;
        outDy = dy;
        return accept;
    }
};

TEST(ClickBounds, IncludeTheFarEdgesWhereNoPicturePixelLies)
{
    struct Case {
        int px, py;
        bool in;
    };
    // In a picture of 500 by 400 the last pixel is (499, 399). The bounds still take in 500 and
    // 400 and end before 501 and 401; negative positions are out.
    for (const Case c : {Case{0, 0, true}, {500, 400, true}, {500, 0, true}, {501, 0, false}, {0, 401, false},
                         {-1, 5, false}, {5, -1, false}})
        EXPECT_EQ(InClickBounds(c.px, c.py, 500, 400), c.in) << c.px << "," << c.py;
}

TEST(PressEffects, FollowTheDigitizingStateAndTheButton)
{
    using B = TMouseButton;
    using E = TPressEffect;
    // The arguments are the digitizing state, whether the mouse is over the picture, the button,
    // and whether the position is within the bounds.
    EXPECT_EQ(PressEffect(0, true, B::Right, true), E::None);
    EXPECT_EQ(PressEffect(1, true, B::Left, true), E::None);
    EXPECT_EQ(PressEffect(1, true, B::Right, false), E::Look);  // looking needs no bounds
    EXPECT_EQ(PressEffect(2, true, B::Left, true), E::Offer);
    EXPECT_EQ(PressEffect(2, true, B::Middle, true), E::Offer);
    EXPECT_EQ(PressEffect(2, true, B::Right, true), E::Refine);
    EXPECT_EQ(PressEffect(2, true, B::Right, false), E::None);
    EXPECT_EQ(PressEffect(2, false, B::Left, true), E::None);  // the mouse is not over the picture
}

struct PressTest : InputTest {
    FakeMagnifier magnifier;
    // An empty result means that nothing was offered to the modes. A result with Accepted false
    // means that a click was offered and refused.
    std::optional<TInputResult> Press(TMouseButton b, int px, int py)
    {
        return PressOnPicture(modes, magnifier, true, b, px, py, 500, 400);
    }
};

TEST_F(PressTest, InStateOneTheLeftButtonDoesNothingAndTheRightOnlyLooks)
{
    modes.SetWorkInUse();
    ASSERT_EQ(modes.DigitState(), 1);
    EXPECT_FALSE(Press(TMouseButton::Left, 10, 10));
    EXPECT_EQ(magnifier.opened, 0);
    // Even a magnifier closed with OK must not record a point in this state.
    magnifier.accept = true;
    EXPECT_FALSE(Press(TMouseButton::Right, 10, 10));
    EXPECT_EQ(magnifier.opened, 1);
    EXPECT_EQ(editor.PointRows.RowCount(), 0);
}

TEST_F(PressTest, MagnifierClosedWithCancelRecordsNothingAndKeepsTheMode)
{
    Arm(TCurveMode::ErrMassY);
    Click(20, 30);  // the point; the Y error is next
    ASSERT_EQ(modes.CycleStep(TCurveMode::ErrMassY), 2);
    // Cancelling must leave the cycle at step 2, so that the next click can still supply the error
    // of the point already recorded.
    EXPECT_FALSE(Press(TMouseButton::Right, 20, 40));
    EXPECT_EQ(magnifier.opened, 1);
    EXPECT_TRUE(modes.IsArmed(TCurveMode::ErrMassY));
    EXPECT_EQ(modes.CycleStep(TCurveMode::ErrMassY), 2);
    EXPECT_EQ(editor.PointRows.Cell(1, 0), CellText(20, 30));
    EXPECT_EQ(editor.PointRows.Cell(1, 2), "");  // the Y error column
}

TEST_F(PressTest, MagnifierClosedWithOkMovesThePointByTheCellOffset)
{
    Arm(TCurveMode::Point);
    magnifier.accept = true;
    magnifier.dx = 2;
    magnifier.dy = -1;
    std::optional<TInputResult> r = Press(TMouseButton::Right, 100, 200);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Accepted);
    // The magnifier is opened at the pressed pixel; its offset is added afterwards, giving (100 +
    // 2, 200 - 1) = (102, 199).
    EXPECT_EQ(magnifier.x, 100);
    EXPECT_EQ(magnifier.y, 200);
    EXPECT_EQ(editor.PointRows.Cell(1, 0), CellText(102, 199));
}

TEST_F(PressTest, InStateTwoAPressBeyondThePictureIsIgnoredWithoutTheMagnifier)
{
    Arm(TCurveMode::Point);
    EXPECT_FALSE(Press(TMouseButton::Right, 501, 10));
    EXPECT_FALSE(Press(TMouseButton::Left, 10, 401));
    EXPECT_EQ(magnifier.opened, 0);
    ASSERT_TRUE(Press(TMouseButton::Left, 500, 400));  // the far corner itself counts
    EXPECT_EQ(editor.PointRows.RowCount(), 1);
    // Presses beyond the picture are dropped silently, without a message to the user.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PressTest, RefinementBeyondTheEdgeIsRefusedByTheModes)
{
    Arm(TCurveMode::Point);
    magnifier.accept = true;
    magnifier.dx = -3;
    // The press itself is within the bounds, so the magnifier opens, but its offset gives 1 - 3 =
    // -2. The moved click is still offered, which is why a result exists, and it is refused
    // without adding a row.
    std::optional<TInputResult> r = Press(TMouseButton::Right, 1, 5);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Accepted);
    EXPECT_EQ(editor.PointRows.RowCount(), 0);
}

}  // namespace
}  // namespace tracely
