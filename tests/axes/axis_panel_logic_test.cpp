/*
 * Checks the logic behind the axis panel without a window. A test fills the axes in work, calls
 * Init to choose the direction, and then calls one panel action at a time. Each action changes
 * work and returns an effect: the marks to draw or erase, in order, whether input modes are
 * disarmed, and whether the processing state changed. The tests compare the whole list of marks,
 * so the order and a superfluous mark matter as well as a lost one. Questions and errors go
 * through the recorded messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "axes/axis_panel_logic.h"
#include "model/messages.h"

namespace tracely {
namespace {

constexpr TColor Lime = 0x00FF00;
// Differs from the lime of new axes, so the expected marks show which tick is highlighted.
constexpr TColor Highlight = 0xFF00FF;

TMarkRequest Draw(TMarkShape s, TColor c, int x, int y) { return {TMarkOp::Draw, s, c, x, y, 0, 0}; }
// An erase request carries colour 0, and as with Draw the second point stays 0, 0 because a single
// mark has only one position.
TMarkRequest Erase(TMarkShape s, int x, int y) { return {TMarkOp::Erase, s, 0, x, y, 0, 0}; }

// A work whose X axis n has basic points, scale points and ticks at 100, 200, 300.
struct AxisPanelTest : ::testing::Test {
    // Must be declared before logic: members are initialised in declaration order and logic is
    // built from work. The tests go on changing work directly after that, and logic is expected to
    // see it.
    TGrphWork work;
    TAxisPanelLogic logic{work};
    RecordingMessages messages;

    // Fills the slot but does not raise XAxisCount; each test sets the count itself, which allows
    // data to sit in a slot beyond it.
    void FillAxis(int n, const std::string& name)
    {
        TAxDiscr& a = work.XAxes[n];
        // Comes first because it clears the slot and sets the lime colour; the fields below would
        // otherwise be wiped.
        a.InitAsNew(n);
        a.Name = name;
        a.BasicStart = {"0100", "0400"};
        a.BasicEnd = {"0300", "0400"};
        a.ScaleFirst = {"0100", "0400", "0"};
        a.ScaleLast = {"0300", "0400", "10"};
        a.SetTickRows({{"0100", "0400", "0"}, {"0200", "0400", "5"}, {"0300", "0400", "10"}});
    }
    void SetUp() override { logic.SetHighlightColor(Highlight); }
};

TEST_F(AxisPanelTest, InputAddsClearedNamedAxesUpToThirtyAndTheThirtyFirstChangesNothing)
{
    // Slot 2 still holds an axis deleted earlier: the new axis must not show its data.
    FillAxis(1, "Energy");
    FillAxis(2, "stale");
    work.XAxes[2].InUse = true;
    work.XAxes[2].Color = 0x123456;
    // With a count of 1, slot 2 is beyond the axes in use although it is full of data.
    work.XAxisCount = 1;
    logic.Init(true, true);

    bool added = false;
    // The result comes back in two parts: the flag tells whether there was room, the effect what
    // to do on the picture.
    TAxisPanelEffect e = logic.AddAxis(added);
    ASSERT_TRUE(added);
    EXPECT_TRUE(e.Disarm);
    EXPECT_EQ(e.Marks, (std::vector{Draw(TMarkShape::VMark, Lime, 300, 400)}))
        << "the old axis's highlighted tick goes back to the axis colour";
    EXPECT_EQ(work.XAxisCount, 2);
    EXPECT_EQ(logic.Shown(), 2);
    const TAxDiscr& fresh = work.XAxes[2];
    EXPECT_EQ(fresh.Name, "X Axis 2");
    EXPECT_EQ(fresh.Color, Lime);
    EXPECT_FALSE(fresh.InUse);
    EXPECT_TRUE(fresh.Blank());
    EXPECT_FALSE(logic.TicksGroupVisible());

    // Two axes exist already, so 28 more calls fill the list up to 30.
    for (int n = 3; n <= 30; ++n) logic.AddAxis(added);
    ASSERT_EQ(work.XAxisCount, 30);
    EXPECT_EQ(logic.AxisName(30), "X Axis 30");
    // A name that InitAsNew would not give, so a refused add that still reset the last axis would
    // be noticed.
    work.XAxes[30].Name = "kept";
    e = logic.AddAxis(added);
    EXPECT_FALSE(added);
    EXPECT_FALSE(e.Disarm);
    EXPECT_EQ(work.XAxisCount, 30);
    EXPECT_EQ(logic.Shown(), 30);
    EXPECT_EQ(work.XAxes[30].Name, "kept");
    // The slot behind the last axis must stay empty too, so the refused add may not write there.
    EXPECT_TRUE(work.XAxes[31].Blank());
}

TEST_F(AxisPanelTest, DeletingAnAxisThatACurveUsesNamesTheCurveAndKeepsTheAxis)
{
    FillAxis(1, "X Axis 1");
    FillAxis(2, "Energy");
    work.XAxisCount = 2;
    work.CurveCount = 2;
    work.Curves[1].Name = "first";
    work.Curves[2].Name = "Cross section";
    // Curves refer to an axis by its number, and the curves count from 1 like the axes. Only the
    // second curve uses axis 2, so its name has to appear in the message.
    work.Curves[2].XAxis = 2;
    logic.Init(true, false);
    logic.SelectAxis(2);

    const TAxisPanelEffect e = logic.DeleteAxis(messages);
    // The error is the only box: a used axis is refused before the question whether to delete it
    // is asked.
    EXPECT_EQ(messages.shown, (std::vector<RecordingMessages::Box>{
                                  {"ERROR", "Attention! Energy is used for Cross section."}}));
    EXPECT_TRUE(e.Marks.empty());
    EXPECT_FALSE(e.ProcessingChanged);
    EXPECT_EQ(work.XAxisCount, 2);
    EXPECT_EQ(logic.Shown(), 2);
}

TEST_F(AxisPanelTest, DeletingAxisTwoOfThreeAsksAndMovesTheThirdIntoItsPlace)
{
    for (int n = 1; n <= 3; ++n) FillAxis(n, "X Axis " + std::to_string(n));
    // Axis 2 gets a tick at a place of its own and loses its last scale point, so the erased marks
    // can be told from those of the other axes and an empty point must yield no mark.
    work.XAxes[2].SetTickRows({{"0150", "0410", "1"}});
    work.XAxes[2].ScaleLast = {};
    work.XAxisCount = 3;
    work.CurveCount = 1;
    // The curve uses axis 3, not axis 2. The deletion is therefore allowed, but the curve's number
    // has to be adjusted when axis 3 moves down.
    work.Curves[1].XAxis = 3;
    logic.Init(true, false);
    logic.SelectAxis(2);

    // "No" keeps everything.
    TAxisPanelEffect e = logic.DeleteAxis(messages);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Delete X Axis 2?"});
    EXPECT_TRUE(e.Marks.empty());
    EXPECT_EQ(work.XAxisCount, 3);

    // Queues "Yes" for the next question.
    messages.answers = {true};
    e = logic.DeleteAxis(messages);
    EXPECT_TRUE(e.Disarm);
    EXPECT_TRUE(e.ProcessingChanged);
    // Every mark of the deleted axis leaves the picture: basic points and line, scale
    // points, ticks; then the first axis is shown with its last tick highlighted.
    EXPECT_EQ(e.Marks, (std::vector{Erase(TMarkShape::Cross, 100, 400),
                                    TMarkRequest{TMarkOp::Erase, TMarkShape::SpanX, 0, 100, 400, 300, 400},
                                    Erase(TMarkShape::Cross, 300, 400), Erase(TMarkShape::VMark, 100, 400),
                                    Erase(TMarkShape::VMark, 150, 410), Draw(TMarkShape::VMark, Highlight, 300, 400)}));
    EXPECT_EQ(work.XAxisCount, 2);
    // Axis 3 has moved from slot 3 to slot 2, and its name moves along unchanged: the number in a
    // name is not adapted to the slot.
    EXPECT_EQ(work.XAxes[2].Name, "X Axis 3");
    EXPECT_EQ(work.Curves[1].XAxis, 2) << "the curve follows its axis";
    EXPECT_EQ(logic.Shown(), 1);
    // Axis 1 has three ticks, and showing an axis selects the last of them.
    EXPECT_EQ(logic.SelectedTick(), 3);
}

TEST_F(AxisPanelTest, DeletingTheOnlyAxisHidesTheDefinition)
{
    FillAxis(1, "X Axis 1");
    work.YAxisCount = 1;  // the other direction is not touched
    work.XAxisCount = 1;
    logic.Init(true, false);
    messages.answers = {true};
    logic.DeleteAxis(messages);
    EXPECT_EQ(work.XAxisCount, 0);
    // -1 means that no axis is shown; real axes are numbered from 1.
    EXPECT_EQ(logic.Shown(), -1);
    EXPECT_FALSE(logic.DefinitionVisible());
    EXPECT_EQ(work.YAxisCount, 1);
    // The only queued answer went to the first deletion. With no axis shown, this call has to
    // return before it touches an axis.
    EXPECT_TRUE(logic.DeleteAxis(messages).Marks.empty()) << "no axis shown: nothing happens";
}

TEST_F(AxisPanelTest, VisibilityFollowsThePointsOfTheAxis)
{
    // The flags follow from the rows. The ticks group needs both basic points complete, and
    // calculation needs both scale points complete including their values. For the two delete
    // buttons one set point is enough. The switch to the automatic page depends on the ticks alone
    // and goes away with the first one.
    const struct {
        const char* what;
        TPnt start, end;
        TAxPnt first, last;
        int ticks;
        bool ticksGroup, basicDelete, calc, scaleDelete, autoSwitch;
    } cases[] = {
        {"nothing set", {}, {}, {}, {}, 0, false, false, false, false, true},
        {"start only", {"0100", "0400"}, {}, {}, {}, 0, false, true, false, false, true},
        {"end blank after trimming", {"0100", "0400"}, {" ", "0400"}, {}, {}, 0, false, true, false, false, true},
        {"both basic points", {"0100", "0400"}, {"0300", "0400"}, {}, {}, 0, true, true, false, false, true},
        {"scale value missing", {}, {}, {"0100", "0400", "0"}, {"0300", "0400", ""}, 0, false, false, false, true,
         true},
        {"both scale points complete", {}, {}, {"0100", "0400", "0"}, {"0300", "0400", "10"}, 0, false, false, true,
         true, true},
        {"a tick hides the switch", {}, {}, {}, {}, 1, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        TAxDiscr& a = work.XAxes[1];
        // The cases share one axis, so it is cleared first; points from the case before would
        // otherwise count.
        a.InitAsNew(1);
        a.BasicStart = c.start;
        a.BasicEnd = c.end;
        a.ScaleFirst = c.first;
        a.ScaleLast = c.last;
        for (int i = 0; i < c.ticks; ++i) a.AddTick({"0100", "0400", "1"});
        work.XAxisCount = 1;
        logic.Init(true, false);
        EXPECT_EQ(logic.TicksGroupVisible(), c.ticksGroup) << c.what;
        EXPECT_EQ(logic.BasicDeleteEnabled(), c.basicDelete) << c.what;
        EXPECT_EQ(logic.CalcVisible(), c.calc) << c.what;
        EXPECT_EQ(logic.ScaleDeleteEnabled(), c.scaleDelete) << c.what;
        EXPECT_EQ(logic.AutoSwitchVisible(), c.autoSwitch) << c.what;
    }
}

TEST_F(AxisPanelTest, ClearEmptiesTheTicksAndBothScalePoints)
{
    FillAxis(1, "X Axis 1");
    work.XAxisCount = 1;
    logic.Init(true, false);
    const TAxisPanelEffect e = logic.ClearTicks();
    EXPECT_TRUE(e.Disarm);
    EXPECT_TRUE(e.ProcessingChanged);
    // The scale points come first, then the ticks. The marks at 100 and 300 are erased twice
    // because a scale point and a tick share each of these places.
    EXPECT_EQ(e.Marks, (std::vector{Erase(TMarkShape::VMark, 100, 400), Erase(TMarkShape::VMark, 300, 400),
                                    Erase(TMarkShape::VMark, 100, 400), Erase(TMarkShape::VMark, 200, 400),
                                    Erase(TMarkShape::VMark, 300, 400)}));
    const TAxDiscr& a = work.XAxes[1];
    EXPECT_EQ(a.TickCount, 0);
    EXPECT_EQ(a.ScaleFirst, TAxPnt{});
    EXPECT_EQ(a.ScaleLast, TAxPnt{});
    EXPECT_TRUE(a.BasicEnd.Complete()) << "the basic points stay";
    EXPECT_TRUE(logic.AutoSwitchVisible());
    EXPECT_EQ(logic.SelectedTick(), 0);
}

TEST_F(AxisPanelTest, ColourChangeRedrawsScalePointsOnTheAutomaticPageAndTicksOnTheTickPage)
{
    constexpr TColor Red = 0x0000FF;
    FillAxis(1, "X Axis 1");
    // The automatic page can be chosen only while the axis has no ticks, so they are removed
    // before Init.
    work.XAxes[1].SetTickRows({});
    work.XAxisCount = 1;
    logic.Init(true, false);
    logic.SetAutomatic(true);
    ASSERT_TRUE(logic.AutomaticPage());
    TAxisPanelEffect e = logic.ChangeColor(Red);
    EXPECT_TRUE(e.Disarm);
    // The basic points and the line between them are redrawn first, then the scale points.
    EXPECT_EQ(e.Marks, (std::vector{Draw(TMarkShape::Cross, Red, 100, 400), Draw(TMarkShape::Cross, Red, 300, 400),
                                    TMarkRequest{TMarkOp::Draw, TMarkShape::Line, Red, 100, 400, 300, 400},
                                    Draw(TMarkShape::VMark, Red, 100, 400), Draw(TMarkShape::VMark, Red, 300, 400)}));
    EXPECT_EQ(work.XAxes[1].Color, Red);

    // Tick page of a Y axis: the ticks, the highlighted one kept in the highlight colour.
    TAxDiscr& y = work.YAxes[1];
    y.InitAsNew(1);
    // InitAsNew left the basic and scale points empty, so only these two ticks can produce marks.
    // The second is the last row and therefore the highlighted one.
    y.SetTickRows({{"0050", "0300", "1"}, {"0050", "0100", "2"}});
    work.YAxisCount = 1;
    logic.Init(false, true);
    e = logic.ChangeColor(Red);
    // Ticks of a Y axis use HMark where those of an X axis use VMark.
    EXPECT_EQ(e.Marks, (std::vector{Draw(TMarkShape::HMark, Red, 50, 300), Draw(TMarkShape::HMark, Highlight, 50, 100)}));
}

TEST_F(AxisPanelTest, DeletingATick)
{
    FillAxis(1, "X Axis 1");
    work.XAxisCount = 1;
    logic.Init(true, true);
    // Init has selected the last of the three rows.
    ASSERT_EQ(logic.SelectedTick(), 3);

    // With no row selected nothing happens, not even a disarm.
    logic.SelectTick(0);
    TAxisPanelEffect e = logic.DeleteTick();
    EXPECT_FALSE(e.Disarm);
    EXPECT_TRUE(e.Marks.empty());
    EXPECT_EQ(work.XAxes[1].TickCount, 3);

    // The last row: the new last row is selected and highlighted.
    logic.SelectTick(3);
    // Row 3 at 300 goes, so row 2 at 200 is now the last one and takes over the highlight.
    e = logic.DeleteTick();
    EXPECT_EQ(e.Marks, (std::vector{Erase(TMarkShape::VMark, 300, 400), Draw(TMarkShape::VMark, Highlight, 200, 400)}));
    EXPECT_EQ(logic.SelectedTick(), 2);
    EXPECT_EQ(logic.HighlightedTick(), 2);

    // A middle row: no row stays selected; the highlight moves with its row.
    logic.SelectTick(1);
    // Of the two rows left, row 1 at 100 goes. The row at 200 moves up from 2 to 1 but is neither
    // selected nor highlighted, so there is one erase and no draw.
    e = logic.DeleteTick();
    EXPECT_EQ(e.Marks, (std::vector{Erase(TMarkShape::VMark, 100, 400)}));
    EXPECT_EQ(logic.SelectedTick(), 0);
    EXPECT_EQ(logic.HighlightedTick(), 0);
    EXPECT_EQ(work.XAxes[1].TickRows(), (std::vector<TAxPnt>{{"0200", "0400", "5"}}));
    EXPECT_FALSE(logic.AutoSwitchVisible());
    logic.SelectTick(1);
    // Deletes the row at 200, the last one left.
    logic.DeleteTick();
    EXPECT_TRUE(logic.AutoSwitchVisible()) << "the switch comes back with the last tick gone";
}

TEST_F(AxisPanelTest, CalcAddsTheTicksSortedWithTheLastHighlighted)
{
    FillAxis(1, "X Axis 1");
    TAxDiscr& a = work.XAxes[1];
    a.SetTickRows({});
    a.ScaleFirst = {"0300", "0400", "10"};  // entered from the right: the list is sorted
    a.ScaleLast = {"0100", "0400", "0"};
    a.TickNumber = 1;
    work.XAxisCount = 1;
    logic.Init(true, true);
    logic.SetAutomatic(true);

    // The values run from 10 at X 300 to 0 at X 100, so the tick halfway is 5.00 at 200. Sorting
    // by value puts the point at 300 last, and that row gets the highlight. Only the new tick and
    // the highlighted row are drawn, not the row at 100.
    TAxisPanelEffect e = logic.Calc(true, messages);
    EXPECT_TRUE(e.ProcessingChanged);
    EXPECT_EQ(e.Marks, (std::vector{Draw(TMarkShape::VMark, Lime, 200, 400), Draw(TMarkShape::VMark, Highlight, 300, 400)}));
    EXPECT_EQ(a.TickRows(), (std::vector<TAxPnt>{{"0100", "0400", "0"}, {"0200", "0400", "5.00"}, {"0300", "0400", "10"}}));
    EXPECT_EQ(logic.SelectedTick(), 3);
    EXPECT_FALSE(logic.AutomaticPage()) << "the tick page shows the result";
    EXPECT_EQ(a.TickNumber, 1);

    // A scale value that does not convert: nothing happens and nothing is shown.
    a.SetTickRows({});
    logic.Init(true, false);
    // Changed in work after Init, so Calc has to read the axis as it is now and not a copy taken
    // earlier.
    a.ScaleLast.Value = "ten";
    e = logic.Calc(true, messages);
    EXPECT_TRUE(e.Marks.empty());
    EXPECT_FALSE(e.ProcessingChanged);
    EXPECT_EQ(a.TickCount, 0);
    // The recorder is never cleared here, so this covers the successful calculation as well.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(AxisPanelTest, TheHighlightFollowsSelectionSortAndNewTicks)
{
    FillAxis(1, "X Axis 1");
    // Deliberately not in order of value. Init highlights the last row, which is the one at 100.
    work.XAxes[1].SetTickRows({{"0300", "0400", "10"}, {"0100", "0400", "0"}});
    work.XAxisCount = 1;
    logic.Init(true, true);

    TAxisPanelEffect e = logic.SelectTick(1);
    EXPECT_TRUE(e.Disarm) << "a click into the list disarms";
    // The old row gets its axis colour back before the new one is highlighted.
    EXPECT_EQ(e.Marks, (std::vector{Draw(TMarkShape::VMark, Lime, 100, 400), Draw(TMarkShape::VMark, Highlight, 300, 400)}));

    e = logic.SortTicks();
    // Sorting moves the row at 300 from place 1 to 2, and the highlight stays with it. Both marks
    // fall on the same spot, so the order counts: drawn the other way round, lime would cover the
    // highlight.
    EXPECT_EQ(e.Marks, (std::vector{Draw(TMarkShape::VMark, Lime, 300, 400), Draw(TMarkShape::VMark, Highlight, 300, 400)}));
    EXPECT_EQ(logic.SelectedTick(), 2);

    // The tick input appended a row: it becomes the selected, highlighted one.
    work.XAxes[1].AddTick({"0200", "0400", "5"});
    e = logic.TicksAdded(2);
    EXPECT_FALSE(e.Disarm) << "tick input goes on";
    EXPECT_EQ(e.Marks, (std::vector{Draw(TMarkShape::VMark, Lime, 300, 400), Draw(TMarkShape::VMark, Highlight, 200, 400)}));
    EXPECT_EQ(logic.SelectedTick(), 3);

    // Takes the highlight off the picture only. The second call finds nothing to undo, and
    // Highlight then puts the mark back on row 3, which is still selected.
    e = logic.ClearHighlight();
    EXPECT_EQ(e.Marks, (std::vector{Draw(TMarkShape::VMark, Lime, 200, 400)}));
    EXPECT_TRUE(logic.ClearHighlight().Marks.empty());
    EXPECT_EQ(logic.Highlight().Marks, (std::vector{Draw(TMarkShape::VMark, Highlight, 200, 400)}));
}

}  // namespace
}  // namespace tracely
