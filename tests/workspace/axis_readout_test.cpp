/*
 * Holds the axis read-out to the values the compiler produces for the same pixels. A work with
 * turned axes is written out as source and axis text and compiled in memory, and the numbers in
 * the result are compared with what the read-out gives. Other tests cover the text line, the state
 * without a calibration and the grid lines. The read-out takes up a change of the work at the next
 * Update, so Update has to come before values, text or lines are asked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "handoff/src_axs_text.h"
#include "model/work.h"
#include "tabulor/driver.h"
#include "workspace/axis_readout.h"

namespace tracely {
namespace {

// An X and a Y axis turned by `degrees` about (300, 250), with three ticks each, and a
// curve on them whose points are the pixels the read-out is asked about.
struct ReadoutCase {
    // It becomes part of the test name, where GoogleTest allows letters, digits and underscores
    // but no spaces.
    const char* Name;
    // Picture Y grows downwards, so a positive angle turns the axes clockwise on the screen.
    double Degrees;
    int YScale;       // 0 linear, 1 logarithmic
    bool RightYAxis;  // the Y ticks clicked on the right-hand axis of the graph
};

void PrintTo(const ReadoutCase& c, std::ostream* os) { *os << c.Name; }

// Rotates a pixel about (300, 250) and rounds it to a whole pixel. At 2.5 degrees (100, 440) has
// the offsets -200 and 190 and lands at about (91.9, 431.1), which gives 0092 and 0431. Because of
// this rounding, turned ticks do not lie exactly on one line.
TPnt Turned(double x, double y, double degrees)
{
    const double a = degrees * M_PI / 180, dx = x - 300, dy = y - 250;
    const int tx = static_cast<int>(std::lround(300 + dx * std::cos(a) - dy * std::sin(a)));
    const int ty = static_cast<int>(std::lround(250 + dx * std::sin(a) + dy * std::cos(a)));
    return {PadCoord(tx), PadCoord(ty)};
}

TAxPnt Tick(double x, double y, double degrees, const char* value)
{
    const TPnt p = Turned(x, y, degrees);
    return {p.X, p.Y, value};
}

// Only the axes are turned. The points stay at the pixels given, so that the read-out can be asked
// about the same pixels later.
TGrphWork RotatedWork(const ReadoutCase& c, const std::vector<std::pair<int, int>>& points)
{
    TGrphWork w;
    w.EntryNo = "12345";
    w.XVar = {"EN", "MEV", 0};
    w.YVar = {"DATA", "B", c.YScale};
    w.XAxisCount = w.YAxisCount = 1;
    TAxDiscr& x = w.XAxes[1];
    x.BasicStart = Turned(60, 440, c.Degrees);
    x.BasicEnd = Turned(600, 440, c.Degrees);
    x.SetTickRows({Tick(100, 440, c.Degrees, "0"), Tick(300, 440, c.Degrees, "10"), Tick(500, 440, c.Degrees, "20")});
    TAxDiscr& y = w.YAxes[1];
    // Just the ticks move to the right-hand side; the basic points below stay at 60, so the ticks
    // then lie far from the line through them.
    const double yx = c.RightYAxis ? 600 : 60;
    y.BasicStart = Turned(60, 440, c.Degrees);
    y.BasicEnd = Turned(60, 40, c.Degrees);
    // Both scales use the same three pixel rows, 150 apart. On the logarithmic scale that is one
    // decade per step, on the linear one 5 units.
    if (c.YScale == 1)
        y.SetTickRows({Tick(yx, 400, c.Degrees, "1"), Tick(yx, 250, c.Degrees, "10"), Tick(yx, 100, c.Degrees, "100")});
    else
        y.SetTickRows({Tick(yx, 400, c.Degrees, "0"), Tick(yx, 250, c.Degrees, "5"), Tick(yx, 100, c.Degrees, "10")});
    w.CurveCount = 1;
    TCurve& curve = w.Curves[1];
    curve.Name = "CURVE";
    curve.XAxis = curve.YAxis = 1;
    curve.Kind = 1;
    curve.PointCount = static_cast<int>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        curve.Points[static_cast<int>(i) + 1].P = {PadCoord(points[i].first), PadCoord(points[i].second)};
    return w;
}

// The values the compiler writes into the DGN file for the curve's points.
std::vector<std::pair<double, double>> CompiledValues(const TGrphWork& w)
{
    const TSrcAxsText text = BuildSrcAxsText(w);
    std::istringstream src(text.Src), axs(text.Axs), answers;
    std::ostringstream exf, out, dgn;
    // GoogleTest's ASSERT macros need a function returning void, so a failed compilation is
    // recorded here without stopping. The caller's check of the number of values ends the test in
    // that case.
    EXPECT_EQ(tabulor::CompileStreams(src, axs, exf, answers, out, {2026, 1, 1}, "12345.SRC", "12345.AXS",
                                      "12345.DGN", "12345.EXF", &dgn),
              tabulor::kRunCorrect)
        << out.str();
    std::istringstream numbers(dgn.str());
    std::vector<double> v;
    // Reading stops at the first text that is not a number.
    for (double d; numbers >> d;) v.push_back(d);
    std::vector<std::pair<double, double>> values;
    // Six leading numbers are skipped, then each point takes nine, with x third and y fifth among
    // them. Five points make 6 + 45 = 51 numbers, and the last group starts at 42 and just fits.
    // An incomplete group at the end is left out.
    for (std::size_t i = 6; i + 9 <= v.size(); i += 9) values.emplace_back(v[i + 2], v[i + 4]);
    return values;
}

struct ReadoutAgainstCompiler : ::testing::TestWithParam<ReadoutCase> {};

TEST_P(ReadoutAgainstCompiler, GivesForAPixelTheValuesTheCompilerWritesForAPointThere)
{
    const std::vector<std::pair<int, int>> pixels{{150, 300}, {333, 121}, {457, 389}, {598, 45}, {61, 439}};
    const TGrphWork w = RotatedWork(GetParam(), pixels);
    const std::vector<std::pair<double, double>> compiled = CompiledValues(w);
    // The loop below indexes both lists together, so a difference in length has to stop the test
    // here.
    ASSERT_EQ(compiled.size(), pixels.size());

    TAxisReadout readout;
    readout.Update(w, 1, 1);
    ASSERT_TRUE(readout.Calibrated()) << readout.Failure();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const auto v = readout.ValueAt(pixels[i].first, pixels[i].second);
        ASSERT_TRUE(v);
        // The comparison is exact and has no tolerance, so the read-out must agree with the
        // compiler in every digit the DGN text carries.
        EXPECT_EQ(v->x, compiled[i].first) << "x at pixel " << i;
        EXPECT_EQ(v->y, compiled[i].second) << "y at pixel " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Calibrations, ReadoutAgainstCompiler,
                         ::testing::Values(ReadoutCase{"TurnedLinear", 2.5, 0, false},
                                           ReadoutCase{"TurnedLogarithmicY", -3.0, 1, false},
                                           ReadoutCase{"TurnedWithTheYAxisOnTheRight", 1.5, 0, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(AxisReadout, ShowsHeadingValueAndUnitInTheNumberFormat)
{
    // Two ticks an axis: no tick is moved by the adjustment, so the values are round.
    TGrphWork w = RotatedWork({"Straight", 0, 0, false}, {});
    w.XAxes[1].SetTickRows({{"0100", "0440", "0"}, {"0500", "0440", "20"}});
    w.YAxes[1].SetTickRows({{"0060", "0400", "0"}, {"0060", "0100", "10"}});
    TAxisReadout readout;
    readout.Update(w, 1, 1);
    ASSERT_TRUE(readout.Calibrated());
    // X runs from 0 to 20 over pixels 100 to 500, so 300 reads 10 and 200 reads 5. Y runs from 0
    // to 10 going up from 400 to 100, so 250 reads 5 and 325 reads 10 * 75 / 300 = 2.5. Whole
    // numbers keep their decimal point.
    EXPECT_EQ(readout.Text(300, 250, TSettings::DefaultSet()), "EN = 10. MEV   DATA = 5. B");
    EXPECT_EQ(readout.Text(200, 325, TSettings::DefaultSet()), "EN = 5. MEV   DATA = 2.5 B");
}

TEST(AxisReadout, StaysClearedUntilBothAxesCalibrate)
{
    TGrphWork w = RotatedWork({"Straight", 0, 0, false}, {});
    TAxisReadout readout;
    // Axis number 0 means that none is chosen. That is not an error, so no failure text is
    // expected, unlike the axis with too few ticks below.
    readout.Update(w, 1, 0);
    EXPECT_FALSE(readout.Calibrated()) << "no Y axis chosen";
    EXPECT_TRUE(readout.Failure().empty());

    // The braces copy the first tick before the rows are replaced, so the axis is left with
    // exactly that one.
    w.YAxes[1].SetTickRows({w.YAxes[1].Ticks[1]});
    readout.Update(w, 1, 1);
    EXPECT_FALSE(readout.Calibrated()) << "one tick";
    EXPECT_NE(readout.Failure().find("fewer than 2 scale points SCY"), std::string::npos) << readout.Failure();
    EXPECT_EQ(readout.Text(300, 250, TSettings::DefaultSet()), "");

    // A change of the axis is seen at the next update.
    w.YAxes[1].AddTick({"0060", "0100", "10"});
    readout.Update(w, 1, 1);
    EXPECT_TRUE(readout.Calibrated());
}

TEST(AxisReadout, GridLinesRunAcrossThePictureThroughTheCentresOfFittingTicks)
{
    const ReadoutCase turned{"Turned", 2.0, 0, false};
    const TGrphWork w = RotatedWork(turned, {});
    TAxisReadout readout;
    readout.Update(w, 1, 1);
    const std::vector<TGridLine> lines = readout.GridLines(QSize(640, 480));
    // Three ticks on each of the two axes give six lines, and those of the X axis come first.
    ASSERT_EQ(lines.size(), 6u);
    const TAxDiscr& x = w.XAxes[1];
    for (int i = 0; i < 3; ++i) {
        // The ends of a line may come in either order, hence the minimum and maximum below.
        const QLineF& l = lines[static_cast<std::size_t>(i)].Line;
        EXPECT_TRUE(lines[static_cast<std::size_t>(i)].OfXAxis);
        // Across the whole picture: from the top edge to the bottom edge.
        EXPECT_NEAR(std::min(l.y1(), l.y2()), 0, 1e-9);
        EXPECT_NEAR(std::max(l.y1(), l.y2()), 480, 1e-9);
        // Within the rounding of the turned tick's pixel from its centre.
        const QPointF centre(std::stoi(x.Ticks[i + 1].X) + 0.5, std::stoi(x.Ticks[i + 1].Y) + 0.5);
        const QPointF d = l.p2() - l.p1();
        // The cross product of the line's direction and the offset from the tick's centre, divided
        // by the line's length, is the perpendicular distance.
        const double distance =
            std::fabs(d.x() * (l.y1() - centre.y()) - (l.x1() - centre.x()) * d.y()) / std::hypot(d.x(), d.y());
        EXPECT_LT(distance, 1.0) << "tick " << i + 1;
    }
}

}  // namespace
}  // namespace tracely
