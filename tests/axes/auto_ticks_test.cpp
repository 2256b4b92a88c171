/*
 * Checks how the ticks between the two scale points of an axis are computed. CalcAutoTicks takes
 * the points and the tick count and returns rows, so its tests look at positions and value texts.
 * ApplyAutoTicks works on a whole TAxDiscr, so its tests also look at the tick table, the number
 * style and the recorded message boxes. Three outcomes are told apart: Done, NotConvertible
 * without a message, and ScaleError with one box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "axes/auto_ticks.h"
#include "model/messages.h"

namespace tracely {
namespace {

// Compares the three texts exactly, so "200" instead of "0200" or "5.0" instead of "5.00" fails a
// test.
struct Row {
    std::string x, y, value;
    bool operator==(const Row&) const = default;
};
std::vector<Row> Rows(const std::vector<TAxPnt>& rows)
{
    std::vector<Row> out;
    for (const TAxPnt& p : rows) out.push_back({p.X, p.Y, p.Value});
    return out;
}

TEST(AutoTicks, LinearXAxisWithOneIntermediateTick)
{
    // One intermediate tick cuts the axis into two halves: X is 100 + 200 / 2 = 200 and the value
    // 0 + 10 / 2 = 5.
    TAxDiscr a;
    a.IsX = true;
    a.ScaleFirst = {"0100", "0400", "0"};
    a.ScaleLast = {"0300", "0400", "10"};
    a.TickNumber = 1;
    TNumberStyle style;
    RecordingMessages msg;
    const TAutoTickResult r = ApplyAutoTicks(a, true, style, msg);
    ASSERT_EQ(r.status, TAutoTickResult::Done);
    EXPECT_EQ(Rows(r.Generated), (std::vector<Row>{{"0200", "0400", "5.00"}}));
    EXPECT_EQ(Rows(a.TickRows()),
              (std::vector<Row>{{"0100", "0400", "0"}, {"0200", "0400", "5.00"}, {"0300", "0400", "10"}}));
    // TickNumber counts the intermediate ticks alone, so it stays 1 although the table now holds
    // three rows.
    EXPECT_EQ(a.TickNumber, 1);
    EXPECT_TRUE(msg.shown.empty());
}

struct CalcCase {
    const char* what;
    TAxPnt first, last;
    int n;
    bool isLinear, isX;
    // Holds just the n ticks between the scale points, not the points themselves.
    std::vector<Row> generated;
};

TEST(AutoTicks, PositionsAndValueTextsOfTheGeneratedTicks)
{
    // With n ticks the axis has n + 1 equal intervals. On the logarithmic case the value is
    // multiplied by the same factor each time: 1 to 1000 in three intervals gives 10 and 100. In
    // the Y axis case Y goes 400, 300, 200, 100 while X goes 50, 53.3, 56.7, 60 and is rounded to
    // 53 and 57.
    const CalcCase cases[] = {
        // Each tick is rounded from the first on its own: 133.3 -> 133, 166.7 -> 167.
        {"rounded step", {"100", "400", "0"}, {"200", "400", "3"}, 2, true, true,
         {{"0133", "0400", "1.00"}, {"0167", "0400", "2.00"}}},
        {"decades", {"100", "400", "1"}, {"400", "400", "1000"}, 2, false, true,
         {{"0200", "0400", "10.00"}, {"0300", "0400", "100.00"}}},
        {"one more decimal", {"100", "400", "0.5"}, {"300", "400", "2.5"}, 3, true, true,
         {{"0150", "0400", "1.00"}, {"0200", "0400", "1.50"}, {"0250", "0400", "2.00"}}},
        {"exponent style kept", {"100", "400", "1.0E+02"}, {"300", "400", "3.0E+02"}, 1, true, true,
         {{"0200", "0400", "2.0E+002"}}},  // "+02" counts three characters
        // A tilted X axis: Y follows the line through the two points.
        {"tilted X axis", {"100", "400", "0"}, {"300", "420", "10"}, 1, true, true, {{"0200", "0410", "5.00"}}},
        // A Y axis steps upward from First, X follows the line.
        {"Y axis", {"50", "400", "0"}, {"60", "100", "30"}, 2, true, false,
         {{"0053", "0300", "10.00"}, {"0057", "0200", "20.00"}}},
        {"no intermediate tick", {"100", "400", "0"}, {"300", "400", "10"}, 0, true, true, {}},
    };
    for (const CalcCase& c : cases) {
        TNumberStyle style;
        const TAutoTickResult r = CalcAutoTicks(c.first, c.last, c.n, c.isLinear, c.isX, 0, style);
        ASSERT_EQ(r.status, TAutoTickResult::Done) << c.what;
        EXPECT_EQ(Rows(r.Generated), c.generated) << c.what;
        // The result rows are First, the generated ticks and Last, hence two more than were
        // generated.
        ASSERT_EQ(r.Rows.size(), c.generated.size() + 2) << c.what;
        // The end rows keep the texts they came with, "100" without padding, whereas generated
        // coordinates have four digits.
        EXPECT_EQ(r.Rows.front(), c.first) << c.what;  // the scale points as shown
        EXPECT_EQ(r.Rows.back(), c.last) << c.what;
    }
}

TEST(AutoTicks, ManyTicksStayOnTheLineBetweenTheScalePoints)
{
    // 28 ticks 34.48 pixels apart: a rounded step of 34 added 28 times would put the
    // last one 13 pixels short of where its value belongs.
    TNumberStyle style;
    const TAutoTickResult r = CalcAutoTicks({"100", "400", "0"}, {"1100", "400", "29"}, 28, true, true, 0, style);
    ASSERT_EQ(r.status, TAutoTickResult::Done);
    ASSERT_EQ(r.Generated.size(), 28u);
    for (int k = 1; k <= 28; ++k) {
        // Tick 28 belongs at 100 + 28 * 34.48 = 1065.5. Half a pixel is the largest error that
        // rounding to whole pixels can leave.
        const double exact = 100 + k * 1000.0 / 29;
        // Generated counts from 0 and k from 1. std::stoi reads base 10 by default, so the leading
        // zero of "0134" does not make it octal.
        EXPECT_LE(std::abs(std::stoi(r.Generated[k - 1].X) - exact), 0.5) << "tick " << k;
    }
}

TEST(AutoTicks, ScalePointsThatDoNotConvertDoNothingSilently)
{
    TAxDiscr a;
    a.ScaleFirst = {"0100", "0400", "0"};
    a.ScaleLast = {"0300", "", "10"};
    TNumberStyle style;
    style.Style = TNumberStyle::Exponent;
    // Compared after both refused calls, so neither of them may alter the caller's style.
    const TNumberStyle before = style;
    RecordingMessages msg;
    EXPECT_EQ(ApplyAutoTicks(a, true, style, msg).status, TAutoTickResult::NotConvertible);
    // The first call failed on an empty coordinate; this one has complete points but a value that
    // is not a number.
    a.ScaleLast = {"0300", "0400", "ten"};
    EXPECT_EQ(ApplyAutoTicks(a, true, style, msg).status, TAutoTickResult::NotConvertible);
    EXPECT_EQ(a.TickCount, 0);
    EXPECT_TRUE(msg.shown.empty());
    EXPECT_EQ(style, before);
}

TEST(AutoTicks, DegenerateScalePointsAreScaleErrors)
{
    // Each row breaks one rule. An X axis needs two different X and a Y axis two different Y,
    // whatever the other coordinate does. Values are compared as numbers, so "5" equals "5.0".
    // With 29 ticks the two scale points make 31 rows, one above the limit of 30. INT32_MAX + 2
    // does not fit into an int, so that row also guards the limit check against overflow.
    const struct {
        TAxPnt first, last;
        int n;
        bool isLinear, isX;
        const char* error;
    } cases[] = {
        {{"100", "400", "0"}, {"100", "100", "10"}, 1, true, true,
         "Error in Axis Scale: the First and Last points lie on one vertical line"},
        {{"100", "400", "0"}, {"300", "400", "10"}, 1, true, false,
         "Error in Axis Scale: the First and Last points lie on one horizontal line"},
        {{"100", "400", "5"}, {"300", "400", "5.0"}, 1, true, true,
         "Error in Axis Scale: the First and Last points have equal values"},
        {{"100", "400", "0"}, {"300", "400", "100"}, 1, false, true,
         "Error in Axis Scale: a value of 0 or less on a logarithmic scale"},
        {{"100", "400", "0"}, {"300", "400", "100"}, 29, true, true,
         "Error in Axis Scale: an axis holds at most 30 ticks"},
        {{"100", "400", "0"}, {"300", "400", "100"}, -1, true, true, "Error in Axis Scale: the Tick Number is negative"},
        // A damaged tick number from a project file.
        {{"100", "400", "0"}, {"300", "400", "100"}, INT32_MAX, true, true,
         "Error in Axis Scale: an axis holds at most 30 ticks"},
    };
    for (const auto& c : cases) {
        TAxDiscr a;
        a.IsX = c.isX;
        a.ScaleFirst = c.first;
        a.ScaleLast = c.last;
        a.TickNumber = c.n;
        TNumberStyle style;
        // A new recorder for each case, so that exactly one box is expected every time.
        RecordingMessages msg;
        EXPECT_EQ(ApplyAutoTicks(a, c.isLinear, style, msg).status, TAutoTickResult::ScaleError) << c.error;
        EXPECT_EQ(msg.shown, (std::vector<RecordingMessages::Box>{{"ERROR", c.error}}));
        EXPECT_EQ(a.TickCount, 0) << c.error;
    }
    // 28 intermediate ticks fill the table exactly.
    TNumberStyle style;
    // 28 ticks and 2 scale points make 30 rows, the largest number accepted; the step is 290 / 29
    // = 10 pixels.
    EXPECT_EQ(CalcAutoTicks({"100", "400", "0"}, {"390", "400", "29"}, 28, true, true, 0, style).Rows.size(), 30u);
}

}  // namespace
}  // namespace tracely
