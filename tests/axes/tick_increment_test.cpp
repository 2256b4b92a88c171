/*
 * Pins down the text that TTickIncrement offers as the value of the next axis tick. Arm takes the
 * settings and the last value and refuses a constant it cannot read; Propose then steps that value
 * and returns it as text, or "" when there is no step to offer. The step stays in the object even
 * if nobody accepts the text, while Accept replaces it with typed text and Configure changes the
 * settings around it. The order of calls in a test therefore decides the numbers expected.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "axes/tick_increment.h"
#include "model/messages.h"

namespace tracely {
namespace {

// Collects successive proposals without calling Accept, so each one builds on the value left by
// the one before.
std::vector<std::string> Proposals(TTickIncrement& inc, int clicks)
{
    std::vector<std::string> out;
    for (int i = 0; i < clicks; ++i) out.push_back(inc.Propose());
    return out;
}

TEST(TickIncrement, ProposalsStepFromTheLastRowInTheStyleOfTheConstant)
{
    // Mode 1 multiplies by the constant, mode 0 adds it. In the third case the fraction survives
    // in the stored value: had the rounded 4 been stored after the first step, the second proposal
    // would be 5.
    const struct {
        int mode;
        const char* constant;
        const char* lastRow;
        std::vector<std::string> proposals;
    } cases[] = {
        {1, "2", "1", {"2", "4", "8"}},
        {0, "0.5", "1", {"1.5", "2.0", "2.5"}},
        {0, "1", "2.50", {"4", "4", "6"}},  // integer style of the constant: 3.5, 4.5, 5.5, halves to even
        {0, "-10", "20", {"10", "0", "-10"}},
        {1, "1.0E+01", "1", {"1.0E+001", "1.0E+002"}},
        {0, "5", "-10000", {"-9995", "-9990"}},  // any last value counts, however low
    };
    for (const auto& c : cases) {
        TTickIncrement inc;
        RecordingMessages msg;
        ASSERT_TRUE(inc.Arm(true, c.mode, c.constant, std::string(c.lastRow), msg)) << c.constant;
        EXPECT_EQ(Proposals(inc, static_cast<int>(c.proposals.size())), c.proposals) << c.constant;
        EXPECT_TRUE(msg.shown.empty());
    }
}

TEST(TickIncrement, NothingToProposeWithoutAutoIncrementOrLastValue)
{
    RecordingMessages msg;
    TTickIncrement empty;
    ASSERT_TRUE(empty.Arm(true, 0, "1", std::nullopt, msg));
    EXPECT_EQ(empty.Propose(), "");
    TTickIncrement off;
    ASSERT_TRUE(off.Arm(false, 0, "1", std::string("5"), msg));
    EXPECT_EQ(off.Propose(), "");
    TTickIncrement badRow;
    // An unreadable last row does not fail Arm, unlike an unreadable constant; it just leaves no
    // value to step from.
    ASSERT_TRUE(badRow.Arm(true, 0, "1", std::string("n/a"), msg));
    EXPECT_EQ(badRow.Propose(), "");
    // The first tick typed by hand starts the proposals.
    ASSERT_TRUE(empty.Accept("10"));
    EXPECT_EQ(empty.Propose(), "11");
    EXPECT_TRUE(msg.shown.empty());
}

TEST(TickIncrement, ConstantThatIsNoNumberRefusesArming)
{
    TTickIncrement inc;
    RecordingMessages msg;
    EXPECT_FALSE(inc.Arm(true, 0, "abc", std::string("1"), msg));
    EXPECT_EQ(msg.shown, (std::vector<RecordingMessages::Box>{{"ERROR", "Incorrect constant value"}}));
    // With auto increment off the constant is not looked at.
    RecordingMessages quiet;
    EXPECT_TRUE(inc.Arm(false, 0, "abc", std::string("1"), quiet));
    EXPECT_TRUE(quiet.shown.empty());
}

TEST(TickIncrement, AcceptedTextBecomesTheLastValueAndCancelSkipsAStep)
{
    TTickIncrement inc;
    RecordingMessages msg;
    ASSERT_TRUE(inc.Arm(true, 0, "1", std::string("0"), msg));
    EXPECT_EQ(inc.Propose(), "1");
    EXPECT_TRUE(inc.Accept("5"));  // the user typed another value
    EXPECT_EQ(inc.Propose(), "6");
    // Cancelled dialog: nothing is called, the next proposal is one step further.
    EXPECT_EQ(inc.Propose(), "7");
    EXPECT_FALSE(inc.Accept("seven"));
    // Rejected text leaves the value of the last proposal in place.
    EXPECT_EQ(inc.LastValue(), 7.0f);
    EXPECT_EQ(IncorrectTickValueText("seven"), "Incorrect tick value \"seven\"");
}

TEST(TickIncrement, ArmsFromTheAxisAndFollowsChangedSettings)
{
    TAxDiscr a;
    a.AutoInc = true;
    a.IncMode = 1;
    a.TickInc = "3";
    a.AddTick({"0100", "0400", "1"});
    a.AddTick({"0200", "0400", "3"});
    TTickIncrement inc;
    RecordingMessages msg;
    ASSERT_TRUE(inc.Arm(a, msg));
    EXPECT_EQ(inc.Propose(), "9");
    // The 9 stepped by Propose (3 * 3) outlives the new settings, so adding 0.25 gives 9.25.
    inc.Configure(true, 0, "0.25");
    EXPECT_EQ(inc.Propose(), "9.25");
    inc.Configure(true, 0, "x");  // no longer a number: no proposal, no message
    EXPECT_EQ(inc.Propose(), "");
    EXPECT_TRUE(msg.shown.empty());
}

TEST(TickIncrement, StepsThatLeaveTheFloatRangeProposeNothing)
{
    TTickIncrement inc;
    RecordingMessages msg;
    // 1E30 * 1E30 is 1E60, beyond the float maximum of about 3.4E38, so the step is dropped and
    // the last value stays.
    ASSERT_TRUE(inc.Arm(true, 1, "1E30", std::string("1E30"), msg));
    EXPECT_EQ(inc.Propose(), "");
    EXPECT_EQ(inc.LastValue(), 1e30f);
}

TEST(TickIncrement, TheThirtyFirstTickDoesNotFit)
{
    // The argument is the number of ticks already present, so 29 still leaves room for the
    // thirtieth.
    EXPECT_TRUE(CanAddTick(29));
    EXPECT_FALSE(CanAddTick(30));
    TAxDiscr a;
    for (int i = 1; i <= 30; ++i) ASSERT_TRUE(a.AddTick({"0100", "0400", std::to_string(i)}));
    EXPECT_FALSE(a.AddTick({"0100", "0400", "31"}));
    EXPECT_EQ(a.TickCount, 30);
}

}  // namespace
}  // namespace tracely
