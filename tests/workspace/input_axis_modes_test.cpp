/*
 * Drives the input modes with simulated button presses and clicks and checks what reaches the
 * axis, which marks are requested and when a mode ends. A press arms a mode for one axis, and
 * later clicks are routed to that axis. Scale and tick clicks also take a value from the queued
 * dialog, while basic points need none. Each test queues its answers before the clicks that use
 * them, and an empty answer stands for a cancelled dialog.
 */
#include <gtest/gtest.h>

#include "input_fixture.h"

namespace tracely {
namespace {

struct AxisInputTest : InputTest {
    TAxDiscr& xAxis() { return work().XAxes[1]; }
    TAxDiscr& yAxis() { return work().YAxes[1]; }
    void SetUp() override
    {
        InputTest::SetUp();
        // The axis arrays are used from entry 1, so a count of one makes exactly the entry that
        // xAxis() and yAxis() return valid.
        work().XAxisCount = work().YAxisCount = 1;
    }
};

TEST_F(AxisInputTest, BasicPointsTakeTwoClicksAndDrawTheAxisLine)
{
    modes.PressAxisButton(true, TAxisMode::Basic, xAxis());
    ASSERT_EQ(modes.DigitState(), 2);
    TInputResult r = Click(100, 380);
    EXPECT_TRUE(r.XAxisChanged);
    EXPECT_EQ(xAxis().BasicStart, (TPnt{"0100", "0380"}));
    EXPECT_EQ(r.Marks, (std::vector{DrawReq(TMarkShape::Cross, TGrphWork::XAxisColor, 100, 380)}));

    // The end point is stored as clicked, two pixels lower than the start, and not levelled; the
    // line request therefore runs from 100,380 to 450,382.
    r = Click(450, 382);
    EXPECT_EQ(xAxis().BasicEnd, (TPnt{"0450", "0382"}));
    EXPECT_EQ(r.Marks, (std::vector{DrawReq(TMarkShape::Cross, TGrphWork::XAxisColor, 450, 382),
                                    TMarkRequest{TMarkOp::Draw, TMarkShape::Line, TGrphWork::XAxisColor, 100,
                                                 380, 450, 382}}));
    EXPECT_FALSE(modes.IsArmed(true, TAxisMode::Basic)) << "the mode ends with the second point";
    EXPECT_EQ(modes.DigitState(), 1);

    // Entering the points again takes the old crosses and line off the picture.
    modes.PressAxisButton(true, TAxisMode::Basic, xAxis());
    // The first click of a new pass erases the old start cross, the line's span and the old end
    // cross before drawing the new start. The stored end is emptied too, so a new start is not
    // paired with an old end.
    r = Click(101, 381);
    EXPECT_EQ(r.Marks, (std::vector{EraseReq(TMarkShape::Cross, 100, 380),
                                    TMarkRequest{TMarkOp::Erase, TMarkShape::SpanX, 0, 100, 380, 450, 382},
                                    EraseReq(TMarkShape::Cross, 450, 382),
                                    DrawReq(TMarkShape::Cross, TGrphWork::XAxisColor, 101, 381)}));
    EXPECT_EQ(xAxis().BasicEnd, TPnt{});
}

TEST_F(AxisInputTest, BasicInputOfEitherDirectionIsDisarmedByTheOtherButton)
{
    modes.PressAxisButton(true, TAxisMode::Basic, xAxis());
    // Pressing the other direction's button does not switch over to it: both end up disarmed and
    // the state falls back to 1.
    modes.PressAxisButton(false, TAxisMode::Basic, yAxis());
    EXPECT_FALSE(modes.IsArmed(true, TAxisMode::Basic));
    EXPECT_FALSE(modes.IsArmed(false, TAxisMode::Basic));
    EXPECT_EQ(modes.DigitState(), 1);
}

TEST_F(AxisInputTest, ScalePointsAskForTheirValuesAndACancelMovesOn)
{
    modes.PressAxisButton(false, TAxisMode::Scale, yAxis());
    dialog.answers = {"", "1.5E+03"};
    // The cancelled dialog still uses up the minimum's turn, so the next click asks for the
    // maximum and leaves the minimum unset.
    TInputResult r = Click(40, 350);
    EXPECT_TRUE(r.Marks.empty());
    EXPECT_FALSE(yAxis().ScaleFirst.Complete()) << "a cancelled dialog sets nothing";
    EXPECT_FALSE(modes.ScaleMinimumExpected(false));

    r = Click(40, 50);
    EXPECT_EQ(dialog.asked, (std::vector<std::pair<std::string, std::string>>{{"Y Minimum Value", ""},
                                                                               {"Y Maximum Value", ""}}));
    EXPECT_EQ(yAxis().ScaleLast, (TAxPnt{"0040", "0050", "1.5E+03"}));
    EXPECT_EQ(r.Marks, (std::vector{DrawReq(TMarkShape::HMark, TGrphWork::YAxisColor, 40, 50)}));
    EXPECT_FALSE(modes.IsArmed(false, TAxisMode::Scale));
}

TEST_F(AxisInputTest, TicksFollowTheAutoIncrement)
{
    xAxis().AutoInc = true;
    xAxis().IncMode = 1;  // "x"
    xAxis().TickInc = "2";
    xAxis().TickCount = 1;
    xAxis().Ticks[1] = {"0100", "0380", "1"};
    ASSERT_FALSE(modes.PressAxisButton(true, TAxisMode::Ticks, xAxis()).Refused);

    // Each proposal is the previous one times the increment: tick 1 gives 2, then 4, then 8. The
    // cancelled 4 is not stored but still advances the series, so the count ends at 3: the preset
    // tick and two accepted ones.
    dialog.answers = {"2", "", "8"};
    TInputResult r = Click(150, 380);
    EXPECT_TRUE(r.HideXAutoSwitch);
    EXPECT_EQ(r.Marks, (std::vector{DrawReq(TMarkShape::VMark, TGrphWork::XAxisColor, 150, 380)}));
    Click(200, 380);  // cancelled: no tick, the proposal moves on
    Click(250, 380);
    EXPECT_EQ(dialog.asked[0], (std::pair<std::string, std::string>{"New X Tick Value", "2"}));
    EXPECT_EQ(dialog.asked[1].second, "4");
    EXPECT_EQ(dialog.asked[2].second, "8");
    ASSERT_EQ(xAxis().TickCount, 3);
    EXPECT_EQ(xAxis().Ticks[3], (TAxPnt{"0250", "0380", "8"}));
    EXPECT_TRUE(modes.IsArmed(true, TAxisMode::Ticks)) << "tick input stays armed";
}

TEST_F(AxisInputTest, TickInputRefusals)
{
    yAxis().AutoInc = true;
    yAxis().TickInc = "abc";
    // An increment that is not a number is caught at the button press, before a click could need
    // it.
    TInputResult r = modes.PressAxisButton(false, TAxisMode::Ticks, yAxis());
    EXPECT_TRUE(r.Refused);
    EXPECT_FALSE(modes.IsArmed(false, TAxisMode::Ticks));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kIncorrectConstantText});

    messages.shown.clear();
    yAxis().AutoInc = false;
    yAxis().TickCount = TAxDiscr::MaxTicks;
    modes.PressAxisButton(false, TAxisMode::Ticks, yAxis());
    // The click itself counts as accepted; the full tick list is noticed before the dialog opens,
    // and the mode then ends.
    r = Click(40, 100);
    EXPECT_TRUE(dialog.asked.empty()) << "no dialog for a tick that cannot be stored";
    EXPECT_EQ(yAxis().TickCount, TAxDiscr::MaxTicks);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kTicksFullText});
    EXPECT_FALSE(modes.IsArmed(false, TAxisMode::Ticks));
}

}  // namespace
}  // namespace tracely
