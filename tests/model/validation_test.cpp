// The check of a work before compilation: its messages, their order and the min-max rule.
#include <gtest/gtest.h>

#include "model/coordinate_texts.h"
#include "model/session.h"
#include "model/validation.h"

namespace tracely {
namespace {

using Lines = std::vector<std::string>;

// The arguments are the tick's pixel X, its pixel Y and its scale value, all kept as text.
TAxPnt Tick(const char* x, const char* y, const char* v) { return {x, y, v}; }

// A work that passes: entry, quantities, one X and one Y axis with three ticks each, one
// curve with a point.
void CompleteWork(TGrphWork& w)
{
    // Reset comes first because it would wipe whatever was filled in before it. Axes, ticks,
    // curves and points are counted from 1 below.
    w.Reset("", 1);
    w.EntryNo = "12345";
    w.XVar = {"EN", "MEV", 0};
    w.YVar = {"DATA", "MB", 0};
    w.XAxisCount = w.YAxisCount = 1;
    TAxDiscr& x = w.XAxes[1];
    x.Name = "X Axis 1";
    x.BasicStart = {"0100", "0500"};
    x.BasicEnd = {"0300", "0500"};
    x.TickCount = 3;
    x.Ticks[1] = Tick("0100", "0500", "0");
    x.Ticks[2] = Tick("0200", "0500", "5");
    x.Ticks[3] = Tick("0300", "0500", "10");
    // This flag, not the axis count alone, decides whether the check looks at an axis. An axis
    // within the count but without the flag gives no line.
    x.InUse = true;
    TAxDiscr& y = w.YAxes[1];
    y.Name = "Y Axis 1";
    y.BasicStart = {"0100", "0500"};
    y.BasicEnd = {"0100", "0100"};
    y.TickCount = 3;
    y.Ticks[1] = Tick("0100", "0500", "0");
    y.Ticks[2] = Tick("0100", "0300", "1");
    y.Ticks[3] = Tick("0100", "0100", "2");
    y.InUse = true;
    w.CurveCount = 1;
    TCurve& c = w.Curves[1];
    c.Name = "A";
    c.XAxis = c.YAxis = 1;
    c.PointCount = 1;
    c.Points[1].P = {"0150", "0400"};
}

// Each test gets a fresh session together with the messages it shows. The order of the two members
// matters: members are built in the order of declaration, and session takes messages in its
// constructor.
class ValidationTest : public ::testing::Test {
protected:
    RecordingMessages messages;
    TDigitizerSession session{messages};
    TGrphWork& work() { return session.Work(); }
    // The result refers to the session's own list, so a second Run changes what an earlier result
    // shows. Compare it before running again.
    const Lines& Run()
    {
        Validate(session);
        return session.Diagnostics;
    }
};

TEST_F(ValidationTest, FreshWorkGivesEightLinesInOrder)
{
    work().Reset("", 1);
    // A line left from an earlier check must be gone afterwards, so the check has to empty the
    // list before it adds to it.
    session.Diagnostics = {"stale line"};
    EXPECT_EQ(Run(), (Lines{"NO Entry Number", "X Axis: NO Name", "X Axis: NO Units", "Y Axis: NO Name",
                            "Y Axis: NO Units", "NO X Axes", "NO Y Axes", "NO Curves"}));
}

TEST_F(ValidationTest, CompleteWorkGivesNoLineAndComputesTheQuantizationErrors)
{
    CompleteWork(work());
    EXPECT_EQ(Run(), Lines{});
    // The error is the value span divided by twice the pixel span. The X ticks run from 0 to 10
    // over pixels 100 to 300, giving 10 / (2 * 200) = 0.025; the Y ticks run from 0 to 2 over 400
    // pixels, giving 2 / 800 = 0.0025.
    EXPECT_FLOAT_EQ(work().XAxes[1].Quant, 10.0f / 400.0f);
    EXPECT_FLOAT_EQ(work().YAxes[1].Quant, 2.0f / 800.0f);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ValidationTest, EachDirectionIsCheckedWithTheScaleOfItsVariable)
{
    CompleteWork(work());
    TAxDiscr& y = work().YAxes[1];
    work().YVar.Scale = 1;  // decades on the Y axes, the X axes stay linear
    // The tick values change along with the scale, since the 0 of the complete work is refused on
    // a logarithmic one. The new values span two decades over the same 400 pixels, so the error
    // becomes 100 * 2 / 800 = 0.25.
    y.Ticks[1].Value = "1";
    y.Ticks[2].Value = "10";
    y.Ticks[3].Value = "100";
    EXPECT_EQ(Run(), Lines{});
    EXPECT_FLOAT_EQ(work().XAxes[1].Quant, 10.0f / 400.0f);
    EXPECT_FLOAT_EQ(y.Quant, 100.0f * 2.0f / 800.0f);  // percent per half pixel
    work().XVar.Scale = 1;  // 0 on a logarithmic scale
    EXPECT_EQ(Run(), (Lines{"X Axis 1: Error in Axis Scale - tick 1 has a value of 0 or less on a logarithmic scale"}));
}

TEST_F(ValidationTest, EveryGapInItsPlace)
{
    CompleteWork(work());
    TGrphWork& w = work();
    w.EntryNo.clear();
    // With two independent variables every curve in the count owes two values. Curve 1 gets both
    // below and therefore stays silent.
    w.VarCount = 2;
    w.Vars[1] = {"", "ADEG"};
    w.Vars[2] = {"E-EXC", ""};
    w.YVar.Units.clear();
    w.XAxisCount = 2;  // X axis 2 is defined but used by no curve: passed over
    w.XAxes[2].Name = "X Axis 2";
    // One empty coordinate is enough for the axis to count as having no basic points, although the
    // other three are still filled.
    w.YAxes[1].BasicEnd.X.clear();
    w.CurveCount = 3;
    w.Curves[1].Indep[1] = "1";
    w.Curves[1].Indep[2] = "2";
    w.Curves[2].XAxis = 1;  // no name, no Y axis, no points, no independent values
    TCurve& c3 = w.Curves[3];
    c3.Name = "C";
    c3.XAxis = c3.YAxis = 1;
    c3.PointCount = 1;
    c3.Points[1].P = {"0200", "0300"};
    c3.Indep[1] = "5";
    // The lines go from the whole to the parts: entry number, independent variables, axis
    // quantities, axes, then curves. Within a curve the order is name, axes, points, independent
    // values.
    EXPECT_EQ(Run(), (Lines{"NO Entry Number",
                            "Independent Variable 1: NO Name",
                            "Independent Variable 2: NO Units",
                            "Y Axis: NO Units",
                            "Y Axis 1: NO Basic Points",
                            "CURVE 2: NO Curve Name",
                            "CURVE 2: NO Y Axis",
                            "CURVE 2: NO Curve Points",
                            "CURVE 2: NO Independent Value 1",
                            "CURVE 2: NO Independent Value 2",
                            "CURVE 3: NO Independent Value 2"}));
}

TEST_F(ValidationTest, AxisMessagesComeXFirstAndOnlyForAxesInUse)
{
    CompleteWork(work());
    TGrphWork& w = work();
    // The tick texts stay in place, so this shows that the count decides and not what the slots
    // hold.
    w.XAxes[1].TickCount = 0;
    w.YAxes[1].TickCount = 2;
    w.YAxisCount = 2;
    w.YAxes[2].Name = "Y Axis 2";  // in use, but no points at all
    w.YAxes[2].InUse = true;
    // Two ticks are enough to avoid the missing-ticks line but still earn a remark. Within one
    // axis the basic points are reported before the ticks.
    EXPECT_EQ(Run(), (Lines{"X Axis 1: NO Ticks", "Y Axis 1: Only two ticks - low accuracy!",
                            "Y Axis 2: NO Basic Points", "Y Axis 2: NO Ticks"}));
}

struct MinMaxCase {
    const char* name;
    const char* lo;
    const char* hi;
    bool flagged;
};

// GoogleTest finds this function by argument-dependent lookup and uses it to print the parameter.
// Without it a failure would show the raw bytes of the struct.
void PrintTo(const MinMaxCase& c, std::ostream* os) { *os << c.name << " (" << c.lo << ", " << c.hi << ")"; }

class MinMaxSpread : public ValidationTest, public ::testing::WithParamInterface<MinMaxCase> {};

// The distance is taken between the X pixels of the two ends of a pair; their Y pixels are 100
// apart in every case and do not count. Point 1 is one pixel apart and passes, so a flagged case
// must name point 2.
TEST_P(MinMaxSpread, PairsMoreThanFivePixelsApartAreNamedByPoint)
{
    CompleteWork(work());
    TCurve& c = work().Curves[1];
    c.MinMax = true;
    c.PointCount = 2;
    c.Points[1].ErrY[1] = {"0100", "0400"};
    c.Points[1].ErrY[2] = {"0101", "0300"};
    c.Points[2].ErrY[1] = {GetParam().lo, "0400"};
    c.Points[2].ErrY[2] = {GetParam().hi, "0300"};
    EXPECT_EQ(Run(), GetParam().flagged ? Lines{"CURVE 1: Error in Min_Max Array - #2"} : Lines{});
}

// The limit itself passes: 205 - 200 = 5 gives no line and 206 - 200 = 6 does, in either
// direction. The texts are compared as numbers, so 200 against 0195 is 5 apart whatever the
// leading zeros.
INSTANTIATE_TEST_SUITE_P(Spreads, MinMaxSpread,
                         ::testing::Values(MinMaxCase{"FiveApartPasses", "0200", "0205", false},
                                           MinMaxCase{"SixApartIsNamed", "0200", "0206", true},
                                           MinMaxCase{"SixApartDownwardsIsNamed", "0206", "0200", true},
                                           MinMaxCase{"UnpaddedTextPasses", "200", "0195", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ValidationTest, UnfinishedMinMaxPairStopsTheCheck)
{
    CompleteWork(work());
    work().EntryNo.clear();
    // Curve 2 has no name, axes or points and would add lines of its own if the check went on
    // after the error in curve 1.
    work().CurveCount = 2;
    TCurve& c = work().Curves[1];
    c.MinMax = true;
    c.PointCount = 2;
    c.Points[1].ErrY[1] = {"0100", "0400"};
    c.Points[1].ErrY[2] = {"0101", "0300"};
    c.Points[2].ErrY[1] = {"0200", "0400"};  // the maximum was never clicked
    try {
        Run();
        FAIL() << "no error";
    } catch (const ValidationError& e) {
        EXPECT_NE(std::string(e.what()).find("CURVE 1: point 2"), std::string::npos) << e.what();
    }
    // Nothing of curve 2 was checked.
    EXPECT_EQ(session.Diagnostics, Lines{"NO Entry Number"});
}

// A coordinate text is a number only when it is digits alone: in a min-max pair any
// other text stops the check, naming the point; as a tick position it is a scale error.
class CoordinateTextInValidation : public ValidationTest,
                                   public ::testing::WithParamInterface<test::TCoordinateText> {};

TEST_P(CoordinateTextInValidation, ConvertsOnlyWhenItIsDigitsAlone)
{
    const test::TCoordinateText& c = GetParam();
    CompleteWork(work());
    TCurve& pairs = work().Curves[1];
    pairs.MinMax = true;
    pairs.Points[1].ErrY[1] = {c.text, "0400"};
    // A table value of 101 is 5 from 96 and passes, and 102 is 6 away and is named. The
    // expectation below takes no absolute value, so a coordinate in the table must not be less
    // than 91.
    pairs.Points[1].ErrY[2] = {"0096", "0300"};
    if (c.isCoordinate) {
        EXPECT_EQ(Run(), c.value - 96 > 5 ? Lines{"CURVE 1: Error in Min_Max Array - #1"} : Lines{});
    } else {
        try {
            Run();
            // FAIL would return from the test here and skip the tick half below; ADD_FAILURE
            // carries on.
            ADD_FAILURE() << "the check went on";
        } catch (const ValidationError& e) {
            EXPECT_NE(std::string(e.what()).find("CURVE 1: point 1"), std::string::npos) << e.what();
        }
    }

    // With the flag off the pair is no longer read, so the same text can be tried as a tick
    // position without stopping the check.
    pairs.MinMax = false;
    work().XAxes[1].Ticks[2].X = c.text;
    // The whole list is compared with this one line. For a text that is a coordinate the list
    // merely has to differ, and other lines in it are not looked at.
    const bool notACoordinate =
        Run() == Lines{"X Axis 1: Error in Axis Scale - the position of tick 2 is not a pixel coordinate"};
    EXPECT_EQ(notACoordinate, !c.isCoordinate);
}

INSTANTIATE_TEST_SUITE_P(Texts, CoordinateTextInValidation, ::testing::ValuesIn(test::kCoordinateTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// Axis names come from the project file: a control character in one is shown escaped.
TEST_F(ValidationTest, ControlCharactersOfNamesAreShownEscaped)
{
    CompleteWork(work());
    work().XAxes[1].Name = "X\x1B[2J";
    // Taking the ticks away provokes a message that carries the axis name.
    work().XAxes[1].TickCount = 0;
    EXPECT_EQ(Run(), Lines{"X\\x1B[2J: NO Ticks"});
}

}  // namespace
}  // namespace tracely
