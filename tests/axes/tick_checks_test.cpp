/*
 * Tests the checks that decide whether an axis's ticks, each a pixel position with a typed value,
 * form a usable scale. The layout check compares positions, the step check compares values, and
 * both write their working values and any reason for failure into a shared TAxisCheckResults.
 * CalcQntError derives the reading error, Quant, from the two ends of the axis. CheckAxis and
 * CheckOneAxis combine these steps, the first appending diagnostic lines and the second sorting
 * the ticks and choosing a result. The information rows are read from the results, so a check has
 * to run before them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "axes/ax_discr.h"
#include "axes/axis_check.h"
#include "axis_fixture.h"
#include "model/messages.h"

namespace tracely {
namespace {

using test::AxisWithTicks;
using Ticks = std::vector<std::pair<int, std::string>>;

struct LayoutCase {
    const char* what;
    Ticks ticks;
    bool isLinear;
    // Return value of CheckTickLayout: 1 for a good layout, 2 when there are only two ticks and
    // nothing between them to test, 0 for a scale error. Fewer than two ticks give -1, tested
    // separately.
    int expected;
};

TEST(TickLayout, TicksOffTheirPlaceFailOnlyBeyondThreePixelsAndThreePercent)
{
    // The first and last ticks fix the scale, and those between are measured against it. A tick
    // fails only when both limits are passed: 204 instead of 200 is 4 pixels but 2 %, while 104
    // instead of 100 is 4 %. On the logarithmic axis, value 2 between 1 and 3 belongs near pixel
    // 226, so 200 is far off.
    const LayoutCase cases[] = {
        {"even ticks", {{100, "0"}, {200, "5"}, {300, "10"}}, true, 1},
        {"3 px off", {{100, "0"}, {203, "5"}, {300, "10"}}, true, 1},
        {"4 px off at 200 (2 %)", {{100, "0"}, {204, "5"}, {300, "10"}}, true, 1},
        {"4 px off at 100 (4 %)", {{50, "0"}, {104, "5"}, {150, "10"}}, true, 0},
        {"4 px short at 100", {{50, "0"}, {96, "5"}, {150, "10"}}, true, 0},
        {"two ticks", {{100, "0"}, {300, "10"}}, true, 2},
        {"descending values", {{100, "10"}, {200, "5"}, {300, "0"}}, true, 1},
        {"decades", {{100, "1"}, {200, "10"}, {300, "100"}, {400, "1000"}}, false, 1},
        {"decades, one misplaced", {{100, "1"}, {200, "10"}, {260, "100"}, {400, "1000"}}, false, 0},
        {"2 between 1 and 10", {{100, "1"}, {130, "2"}, {200, "10"}}, false, 1},  // log10 2 = 0.301
        {"linear ticks on a log axis", {{100, "1"}, {200, "2"}, {300, "3"}}, false, 0},
    };
    for (const LayoutCase& c : cases) {
        TAxDiscr a = AxisWithTicks(c.ticks);
        TAxisCheckResults res;
        RecordingMessages msg;
        EXPECT_EQ(a.CheckTickLayout(c.isLinear, res, msg), c.expected) << c.what;
        // A misplaced tick is told through the return value alone; no box appears.
        EXPECT_TRUE(msg.shown.empty()) << c.what;
    }
}

TEST(TickLayout, FillsPixelStepsAndSpans)
{
    TAxDiscr a = AxisWithTicks({{120, "1"}, {220, "10"}, {330, "100"}});
    TAxisCheckResults res;
    RecordingMessages msg;
    a.CheckTickLayout(false, res, msg);
    // Entry i holds the step from tick i-1 to tick i, so the steps start at index 1: 220 - 120 =
    // 100, then 330 - 220 = 110.
    EXPECT_EQ(res.PixDelta[1], 100);
    EXPECT_EQ(res.PixDelta[2], 110);
    EXPECT_EQ(res.PixelSpan, 210.0f);
    EXPECT_EQ(res.ValueSpan, 2.0f);  // decades on a logarithmic axis

    // A Y axis reads the Y coordinates, and a falling Y gives negative steps.
    TAxDiscr y = AxisWithTicks({{400, "0"}, {300, "5"}, {200, "10"}}, false);
    // The same result object is used again, so the values of the X axis must be overwritten.
    EXPECT_EQ(y.CheckTickLayout(true, res, msg), 1);
    EXPECT_EQ(res.PixDelta[1], -100);
    EXPECT_EQ(res.PixelSpan, -200.0f);
    EXPECT_EQ(res.ValueSpan, 10.0f);
}

TEST(TickLayout, FewerThanTwoTicksShowsTheErrorBox)
{
    // No tick and one tick are treated alike, down to the wording of the box.
    for (const Ticks& t : {Ticks{}, Ticks{{100, "0"}}}) {
        TAxDiscr a = AxisWithTicks(t);
        a.Name = "Energy";
        TAxisCheckResults res;
        RecordingMessages msg;
        EXPECT_EQ(a.CheckTickLayout(true, res, msg), -1);
        ASSERT_EQ(msg.shown.size(), 1u);
        EXPECT_EQ(msg.shown[0], (RecordingMessages::Box{"ERROR", "Energy has only one point"}));
    }
}

// Scales that give no calibration are errors of the axis scale with a reason, and no
// working value becomes infinite or NaN.
TEST(TickLayout, DegenerateScalesAreScaleErrorsWithAReason)
{
    struct Case {
        Ticks ticks;
        bool isLinear;
        bool valuesBad;  // the values themselves make no scale (the step check fails too)
        // The exact text expected in ScaleError; ticks are numbered from 1 in it.
        const char* reason;
    } cases[] = {
        {{{100, "5"}, {200, "7"}, {300, "5"}}, true, true, "the first and last ticks have equal values"},
        {{{100, "5"}, {300, "5"}}, true, true, "the first and last ticks have equal values"},
        {{{100, "0"}, {200, "5"}, {100, "10"}}, true, false, "the first and last ticks lie at the same place"},
        {{{100, "0"}, {200, "10"}, {300, "100"}}, false, true,
         "tick 1 has a value of 0 or less on a logarithmic scale"},
        {{{100, "1"}, {200, "-10"}, {300, "100"}}, false, true,
         "tick 2 has a value of 0 or less on a logarithmic scale"},
        {{{100, "0"}, {200, "five"}, {300, "10"}}, true, true, "the value of tick 2 is not a number"},
        // Positive as typed, but 0 as a 32-bit float.
        {{{100, "1"}, {200, "1e-50"}, {300, "100"}}, false, true,
         "tick 2 has a value of 0 or less on a logarithmic scale"},
        // The span of the 32-bit values leaves their range.
        {{{100, "-3e38"}, {200, "0"}, {300, "3e38"}}, true, true, "the tick values give no usable scale"},
    };
    for (const Case& c : cases) {
        TAxDiscr a = AxisWithTicks(c.ticks);
        TAxisCheckResults res;
        RecordingMessages msg;
        EXPECT_EQ(a.CheckTickLayout(c.isLinear, res, msg), 0) << c.reason;
        EXPECT_EQ(res.ScaleError, c.reason);
        // The ends -3e38 and 3e38 are valid floats, but their span of 6e38 is beyond the float
        // maximum of about 3.4e38. The check must catch this and leave no infinity behind.
        EXPECT_TRUE(std::isfinite(res.ValueSpan) && std::isfinite(res.PixelSpan)) << c.reason;
        // In the case with two ticks at pixel 100 the values 0, 5, 10 are good steps and only the
        // positions fail, so the step check is not asked there.
        if (c.valuesBad) {
            EXPECT_FALSE(a.CheckValueSteps(c.isLinear, res)) << c.reason;
        }
        // Checked a second time because CheckValueSteps worked on the same results and must leave
        // the same reason in place.
        EXPECT_EQ(res.ScaleError, c.reason);
        for (float d : res.ValDelta) EXPECT_TRUE(std::isfinite(d)) << c.reason;
        EXPECT_FALSE(a.CalcQntError(c.isLinear)) << c.reason;
        // A scale error leaves Quant at 0, so no reading error is claimed for an axis without a
        // scale.
        EXPECT_EQ(a.Quant, 0.0f);
    }
}

TEST(TickLayout, TickFarFromAnExpectedCoordinateOfZeroIsAScaleError)
{
    // The scale runs to the image edge: the middle tick belongs at coordinate 0 (pixels
    // are never negative, so the edge is reached from the other ticks' side).
    TAxDiscr near = AxisWithTicks({{100, "0"}, {2, "5"}, {200, "-5"}});
    // From 0 at pixel 100 to -5 at pixel 200 the scale is -20 pixels per unit, which puts 5 at
    // coordinate 0. No percentage can be taken of 0, so the pixel distance decides: 2 is within
    // the limit of 3, 5 is not.
    TAxDiscr far = AxisWithTicks({{100, "0"}, {5, "5"}, {200, "-5"}});
    TAxisCheckResults res;
    RecordingMessages msg;
    EXPECT_EQ(near.CheckTickLayout(true, res, msg), 1);
    EXPECT_EQ(far.CheckTickLayout(true, res, msg), 0);
    EXPECT_EQ(res.ScaleError, "tick 2 lies 5 pixels from its place at coordinate 0");
}

TEST(ValueSteps, StepsMustKeepOneDirectionOrOneRatio)
{
    // A linear axis needs steps of one sign and none of zero. A logarithmic axis needs equal
    // ratios: 1, 10, 20, 30 has ratios 10, 2 and 1.5 and fails. A single tick has no step and
    // fails too.
    const struct {
        Ticks ticks;
        bool isLinear;
        bool ok;
    } cases[] = {
        {{{1, "0"}, {2, "5"}, {3, "10"}, {4, "15"}}, true, true},
        {{{1, "15"}, {2, "10"}, {3, "5"}}, true, true},
        {{{1, "0"}, {2, "5"}, {3, "5"}, {4, "10"}}, true, false},  // a repeated value
        {{{1, "0"}, {2, "5"}, {3, "3"}, {4, "10"}}, true, false},
        {{{1, "1"}, {2, "10"}, {3, "100"}, {4, "1000"}}, false, true},
        {{{1, "1"}, {2, "10"}, {3, "20"}, {4, "30"}}, false, false},
        {{{1, "1"}, {2, "2"}, {3, "4"}, {4, "8"}, {5, "16"}}, false, true},
        {{{1, "1"}, {2, "10"}, {3, "11"}}, false, true},  // three ticks: nothing to compare
        {{{1, "1"}, {2, "10"}}, false, true},
        {{{1, "1"}}, true, false},
    };
    for (const auto& c : cases) {
        TAxDiscr a = AxisWithTicks(c.ticks);
        TAxisCheckResults res;
        // The message reads the first tick, so each case must have at least one.
        EXPECT_EQ(a.CheckValueSteps(c.isLinear, res), c.ok) << c.ticks.size() << " ticks from " << c.ticks[0].second;
    }
}

TEST(ValueSteps, StepBeyondTheFloatRangeIsAScaleError)
{
    // The first step is 6e38 and overflows a float, while the span between the ends, -3e38 and 1,
    // does not. Looking at the ends alone would miss it.
    TAxDiscr a = AxisWithTicks({{100, "-3e38"}, {200, "3e38"}, {300, "1"}});
    TAxisCheckResults res;
    EXPECT_FALSE(a.CheckValueSteps(true, res));
    EXPECT_EQ(res.ScaleError, "the tick values give no usable scale");
    for (float d : res.ValDelta) EXPECT_TRUE(std::isfinite(d));
    EXPECT_TRUE(std::isfinite(res.ValueSpan));
}

TEST(ValueSteps, FillsValueStepsAsDifferencesOrRatios)
{
    TAxDiscr a = AxisWithTicks({{1, "1"}, {2, "10"}, {3, "30"}});
    TAxisCheckResults res;
    a.CheckValueSteps(true, res);
    EXPECT_EQ(res.ValDelta[1], 9.0f);
    EXPECT_EQ(res.ValDelta[2], 20.0f);
    EXPECT_EQ(res.ValueSpan, 29.0f);
    // The second call refills the same results, now with ratios: 10 / 1 and 30 / 10. The span
    // changes from 30 - 1 = 29 to the logarithm of 30 / 1.
    a.CheckValueSteps(false, res);
    EXPECT_EQ(res.ValDelta[1], 10.0f);
    EXPECT_EQ(res.ValDelta[2], 3.0f);
    EXPECT_FLOAT_EQ(res.ValueSpan, std::log10(30.0f));
}

TEST(Quantization, HalfAPixelOfValueWithTheDecimalsOfTheFirstTick)
{
    // Quant is the value span divided by the pixel span, halved: 10 over 200 pixels gives 0.05 per
    // pixel and 0.025. On a logarithmic axis two decades over 200 pixels give 0.005 of a decade,
    // shown as 0.5 percent.
    const struct {
        Ticks ticks;
        bool isLinear;
        float quant;
        const char* text;
    } cases[] = {
        {{{100, "0"}, {300, "10"}}, true, 0.025f, "0.0250"},
        {{{100, "0.5"}, {300, "2.5"}}, true, 0.005f, "0.0050"},
        {{{100, "0.50"}, {200, "1.5"}, {300, "2.5"}}, true, 0.005f, "0.00500"},
        {{{300, "10"}, {100, "0"}}, true, 0.025f, "0.0250"},  // direction does not matter
        {{{100, "1"}, {300, "100"}}, false, 0.5f, "0.5000"},   // percent of a decade
        {{{100, "1.5"}, {300, "150"}}, false, 0.5f, "0.5000"},  // always 4 decimals on a log axis
        {{{0, "0"}, {1, "12345.6"}}, true, 6172.8f, "6173.0000"},
        {{{0, "0"}, {1, "123456"}}, true, 61728.0f, "6.173E+04"},
        {{{100, "0"}, {400, "1"}}, true, 1.0f / 600.0f, "0.0017"},
        {{{100, "0.00000"}, {400, "1"}}, true, 1.0f / 600.0f, "0.00166700"},  // 4 significant digits
        {{{100, "0.000000000000000"}, {400, "1000"}}, true, 1000.0f / 600.0f, "1.667000000000000000"},
    };
    for (const auto& c : cases) {
        TAxDiscr a = AxisWithTicks(c.ticks);
        EXPECT_TRUE(a.CalcQntError(c.isLinear));
        EXPECT_FLOAT_EQ(a.Quant, c.quant) << c.text;
        // On a linear axis the text has three decimals more than the first tick, and at least
        // four: "0.50" leads to five, "0.00000" to eight. The value is first rounded to four
        // significant digits, so 6172.8 appears as 6173.0000, and 61728 changes to an exponent.
        EXPECT_EQ(a.QntErrorText(c.isLinear), c.text);
    }
}

TEST(Quantization, FewerThanTwoTicksGiveZero)
{
    TAxDiscr a = AxisWithTicks({{100, "0"}});
    // Starts from a value other than 0, so the check below shows that the failed call resets it.
    a.Quant = 7.0f;
    EXPECT_FALSE(a.CalcQntError(true));
    EXPECT_EQ(a.Quant, 0.0f);
    EXPECT_EQ(a.QntErrorText(true), "0.0000");
}

struct AxisCheckCase {
    const char* what;
    TAxDiscr axis;
    bool isLinear;
    // Only the lines this check is to add; the test puts the earlier line in front.
    std::vector<std::string> lines;
    float quant;
};

TEST(AxisCheck, AppendsTheLinesOfTheWorkValidation)
{
    TAxDiscr noBasic = AxisWithTicks({{100, "0"}, {200, "5"}, {300, "10"}});
    // One empty coordinate is enough for the basic points to count as missing. That does not stop
    // the remaining checks: Quant is still computed for this axis.
    noBasic.BasicEnd.Y.clear();
    TAxDiscr noBasicNoTicks = AxisWithTicks({});
    noBasicNoTicks.BasicStart = {};
    const AxisCheckCase cases[] = {
        {"good", AxisWithTicks({{100, "0"}, {200, "5"}, {300, "10"}}), true, {}, 0.025f},
        {"no basic point", noBasic, true, {"X Axis 1: NO Basic Points"}, 0.025f},
        {"no ticks", noBasicNoTicks, true, {"X Axis 1: NO Basic Points", "X Axis 1: NO Ticks"}, 0.0f},
        {"two ticks", AxisWithTicks({{100, "0"}, {300, "10"}}), true,
         {"X Axis 1: Only two ticks - low accuracy!"}, 0.025f},
        {"off the scale", AxisWithTicks({{50, "0"}, {104, "5"}, {150, "10"}}), true,
         {"X Axis 1: Error in Axis Scale"}, 0.0f},
        // Steps fail after a good layout: the line, and Quant is still computed.
        {"repeated value", AxisWithTicks({{100, "0"}, {200, "5"}, {201, "5"}, {300, "10"}}), true,
         {"X Axis 1: Error in Axis Scale"}, 0.025f},
        {"log decades", AxisWithTicks({{100, "1"}, {200, "10"}, {300, "100"}}), false, {}, 0.5f},
        {"equal ends", AxisWithTicks({{100, "5"}, {300, "5"}}), true,
         {"X Axis 1: Error in Axis Scale - the first and last ticks have equal values"}, 0.0f},
        {"zero on log", AxisWithTicks({{100, "0"}, {300, "10"}}), false,
         {"X Axis 1: Error in Axis Scale - tick 1 has a value of 0 or less on a logarithmic scale"}, 0.0f},
    };
    for (const AxisCheckCase& c : cases) {
        // The check writes Quant into the axis, so it works on a copy of the constant case.
        TAxDiscr a = c.axis;
        // A line already in the list shows that the check appends and does not clear.
        std::vector<std::string> diag{"earlier line"};
        TAxisCheckResults res;
        RecordingMessages msg;
        a.CheckAxis(c.isLinear, diag, res, msg);
        std::vector<std::string> want{"earlier line"};
        want.insert(want.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(diag, want) << c.what;
        EXPECT_FLOAT_EQ(a.Quant, c.quant) << c.what;
        // Holds for the axis without ticks as well: CheckAxis reports "NO Ticks" as a line,
        // whereas CheckTickLayout called directly would show the box.
        EXPECT_TRUE(msg.shown.empty()) << c.what;
    }
}

TEST(AxisCheck, OneTickShowsTheBoxAndAppendsNothing)
{
    TAxDiscr a = AxisWithTicks({{100, "0"}});
    a.Quant = 3.0f;
    std::vector<std::string> diag;
    TAxisCheckResults res;
    RecordingMessages msg;
    a.CheckAxis(true, diag, res, msg);
    EXPECT_TRUE(diag.empty());
    // With exactly one tick the box is the only report, and the diagnostic list stays empty.
    EXPECT_EQ(msg.Texts(), std::vector<std::string>{"X Axis 1 has only one point"});
    EXPECT_EQ(a.Quant, 3.0f);  // a failed check keeps the last Quant
}

TEST(CheckOneAxis, SortsThenChoosesTheResultDialog)
{
    const struct {
        Ticks ticks;
        bool ShowQuant;
        // Compared exactly, including the blank at the end of the error line.
        const char* top;
    } cases[] = {
        {{{300, "10"}, {100, "0"}, {200, "5"}}, true, "Axis Scale is OK"},  // sorted first
        {{{100, "0"}, {300, "10"}}, true, "WARNING: Only two ticks - low accuracy!"},
        {{{100, "0"}, {200, "5"}, {201, "5"}, {300, "10"}}, false, "Error in Axis Scale "},
    };
    // The third case passes the layout check, because 201 is one pixel from its place at 200, but
    // its repeated value fails the step check. That is enough to withhold the quantization.
    for (const auto& c : cases) {
        TAxDiscr a = AxisWithTicks(c.ticks);
        TAxisCheckResults res;
        RecordingMessages msg;
        const TAxisCheckOutcome out = CheckOneAxis(a, true, res, msg);
        EXPECT_EQ(out.ShowQuantization, c.ShowQuant) << c.top;
        EXPECT_EQ(out.TopLine, c.top);
        if (c.ShowQuant) {
            // Both cases that get here run from 0 to 10 over 200 pixels, hence the same 0.0250.
            EXPECT_EQ(QuantizationLine(a, true, "MEV"), "0.0250 MEV");
        }
    }
    TAxDiscr log = AxisWithTicks({{100, "1"}, {200, "10"}, {300, "100"}});
    TAxisCheckResults res;
    RecordingMessages msg;
    EXPECT_TRUE(CheckOneAxis(log, false, res, msg).ShowQuantization);
    // The unit passed in is ignored on a logarithmic axis, where the error is a percentage.
    EXPECT_EQ(QuantizationLine(log, false, "MEV"), "0.5000 %");
}

TEST(AxisInformation, RowsShowStepsExceptInTheLastRow)
{
    TAxDiscr a = AxisWithTicks({{100, "0"}, {200, "0.5"}, {201, "0.5"}, {300, "2.5E+00"}});
    TAxisCheckResults res;
    RecordingMessages msg;
    // Must run before the rows are built, since it fills `res`. This axis fails its check: 0.5
    // belongs at pixel 140 but lies at 200. The steps are filled all the same, so the rows can
    // show where the scale goes wrong.
    CheckOneAxis(a, true, res, msg);
    EXPECT_EQ(AxisInfoCaption(a, true), "X Axis 1; Scale: Linear");
    // The columns are the tick's value as typed, the step to the next value, the coordinate padded
    // to four digits, and the step to the next pixel. The third row gives 2.5 - 0.5 = 2 and 300 -
    // 201 = 99.
    const std::vector<TAxisInfoRow> want{
        {"0", "0.5", "0100", "100"},
        {"0.5", "0", "0200", "1"},
        {"0.5", "2", "0201", "99"},
        {"2.5E+00", "", "0300", ""},
    };
    EXPECT_EQ(AxisInfoRows(a, true, res), want);

    TAxDiscr y = AxisWithTicks({{400, "1"}, {300, "10"}, {200, "20"}}, false);
    CheckOneAxis(y, false, res, msg);
    // Value steps are ratios here, written with an exponent: 10 / 1, then 20 / 10. The ticks stay
    // in order of falling Y, so the pixel steps are negative.
    const std::vector<TAxisInfoRow> wantLog{
        {"1", "1.0000E+01", "0400", "-100"},
        {"10", "2.0000E+00", "0300", "-100"},
        {"20", "", "0200", ""},
    };
    EXPECT_EQ(AxisInfoRows(y, false, res), wantLog);
}

TEST(AxisInformation, GeneralFormatPicksTheShorterNotation)
{
    // At most ten significant digits are kept: 1234567890 still fits, while 12345678901 changes to
    // an exponent and loses its last digit. Small numbers change between 0.00001 and 0.000001.
    // Trailing zeros are dropped and the exponent has four digits.
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {5.0, "5"}, {-2.5, "-2.5"}, {0.0, "0"}, {1e10, "1E+0010"}, {1234567890.0, "1234567890"},
        {0.00001, "0.00001"}, {0.000001, "1E-0006"}, {0.001, "0.001"}, {12345678901.0, "1.23456789E+0010"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGeneral10(c.x), c.text) << c.x;
}

}  // namespace
}  // namespace tracely
