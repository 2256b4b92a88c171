/*
 * Checks how curve mark modes turn clicks into cells of the editor's rows, and which marks they
 * ask to be erased or drawn. A press arms a mode, and pressing it again asks to disarm it. Point
 * and series modes add rows, while one-shot modes fill cells of the selected row. Clicks change
 * the editor's lists, and the store step writes these into the curve. Which buttons may arm
 * depends on the editor's kind and on whether the symmetric or unsymmetric page is shown, so many
 * tests reload or clear the editor first.
 */
#include <gtest/gtest.h>

#include "input_fixture.h"

namespace tracely {
namespace {

using M = TCurveMode;
using Cells = std::vector<std::string>;

TEST_F(InputTest, DigitStateFollowsTheArmedModes)
{
    // State 0 means that nothing has been armed yet, 2 that a mode is waiting for clicks, and 1
    // that the last mode was disarmed. Only state 2 takes a click.
    EXPECT_EQ(modes.DigitState(), 0);
    EXPECT_FALSE(modes.Click(10, 10).Accepted) << "state 0 takes no click";
    Arm(M::Point);
    EXPECT_EQ(modes.DigitState(), 2);
    modes.PressCurveButton(M::Point);
    EXPECT_EQ(modes.DigitState(), 1);
    EXPECT_FALSE(modes.Click(10, 10).Accepted) << "state 1 takes no click";

    Arm(M::Point);
    modes.ClearAll();
    EXPECT_EQ(modes.DigitState(), 1) << "no mode is left to take a click";
    EXPECT_FALSE(modes.IsArmed(M::Point));
}

TEST_F(InputTest, ClicksCountUpToTheLastColumnAndRowIncluded)
{
    Arm(M::Point);
    // The picture is 500 x 400, and both far edges are valid: 500,400 is taken, while 501 or 401
    // is refused, as is a negative coordinate.
    EXPECT_TRUE(modes.Click(500, 400).Accepted);
    EXPECT_EQ(editor.PointRows.Cell(1, 0), "0500 0400");
    for (auto [x, y] : {std::pair(501, 0), std::pair(0, 401), std::pair(-1, 5)})
        EXPECT_FALSE(modes.Click(x, y).Accepted) << x << "," << y;
    EXPECT_EQ(editor.PointRows.RowCount(), 1);
}

TEST_F(InputTest, ErrYOnTopOfPointFillsTheSelectedRowThenPointGoesOn)
{
    Arm(M::Point);
    Click(100, 200);
    Arm(M::ErrY);
    EXPECT_TRUE(modes.IsArmed(M::Point)) << "a one-shot mark may be armed on top of Point";
    EXPECT_EQ(work().Curves[1].Kind, 2);

    // In a symmetric row column 0 holds the point, column 1 the X mark and column 2 the Y mark.
    // The click therefore lands in column 2 of row 1 and column 1 stays empty.
    TInputResult r = Click(100, 180);
    EXPECT_EQ(editor.PointRows.RowCount(), 1) << "the point mode adds no row meanwhile";
    EXPECT_EQ(Row(editor.PointRows, 1), (Cells{"0100 0200", "", "0100 0180"}));
    EXPECT_EQ(r.Marks, (std::vector{DrawReq(TMarkShape::HMark, Highlight, 100, 180)}));
    EXPECT_FALSE(modes.IsArmed(M::ErrY)) << "ends by itself";

    // A second mark on the same cell erases the old one first.
    Arm(M::ErrY);
    r = Click(100, 170);
    EXPECT_EQ(r.Marks, (std::vector{EraseReq(TMarkShape::HMark, 100, 180),
                                    DrawReq(TMarkShape::HMark, Highlight, 100, 170)}));

    // The one-shot mark ended with its click, so this click goes to the point mode again, which
    // adds row 2 and selects it.
    Click(300, 210);
    EXPECT_EQ(editor.PointRows.RowCount(), 2);
    EXPECT_EQ(editor.PointRows.Selected, 2);
}

TEST_F(InputTest, ANewRowRedrawsThePreviousOneInTheCurveColour)
{
    Arm(M::ErrMassY);
    Click(100, 200);
    Click(100, 190);
    // Two clicks complete a row in this mode, so the third opens row 2. Both marks of row 1 must
    // lose the highlight before the new cross is drawn in it.
    TInputResult r = Click(150, 220);
    EXPECT_EQ(r.Marks, (std::vector{DrawReq(TMarkShape::Cross, CurveColor, 100, 200),
                                    DrawReq(TMarkShape::HMark, CurveColor, 100, 190),
                                    DrawReq(TMarkShape::Cross, Highlight, 150, 220)}));
    EXPECT_TRUE(r.RowsChanged);
}

// Each series mode: the cells its cycle fills, in click order, then the next click
// starts a new row. Disarming between the first and the last mark of a row shows
// "ATTENTION! Error input is incompleted" and keeps the mode, except for "Min_Max".
TEST_F(InputTest, SeriesCyclesAndTheIncompleteInputRule)
{
    struct Case {
        M mode;
        bool unsym;
        TRowList list;
        std::vector<int> columns;  // the column each click fills
        bool warns;
    };
    // In the unsymmetric list columns 1 and 2 hold the X pair and 3 and 4 the Y pair, which is why
    // the Y-only mode goes from column 0 straight to 3.
    const std::vector<Case> cases = {
        {M::ErrMassY, false, TRowList::Points, {0, 2}, true},
        {M::ErrMassXY, false, TRowList::Points, {0, 1, 2}, true},
        {M::MinMax, false, TRowList::MinMax, {0, 1}, false},
        {M::ErrMassYPls, true, TRowList::Unsym, {0, 3, 4}, true},
        {M::ErrMassXYPls, true, TRowList::Unsym, {0, 1, 2, 3, 4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Arming writes a kind to the curve, and the kind limits which buttons are offered.
        // Without setting it back to 0 and reloading, an earlier case could make the next mode's
        // press refused or leave rows behind.
        auto fresh = [&] {
            work().UnsymErr = c.unsym;
            work().Curves[1].Kind = 0;
            editor.Load(work(), 1);
        };
        // The reference is taken once and read after later loads, so it relies on the editor
        // refilling the same list object.
        TPointRows& rows = editor.Rows(c.list);
        const int steps = static_cast<int>(c.columns.size());

        // Here stop is the step the cycle is waiting for when the button is pressed again, so stop
        // - 1 clicks come first. With three steps, stop 3 means two clicks are in and the third
        // mark is missing. At stop 1 no row has been begun, so no mode warns.
        for (int stop = 1; stop <= steps; ++stop) {
            messages.shown.clear();
            fresh();
            Arm(c.mode);
            for (int k = 1; k < stop; ++k) Click(100 + k, 200 + k);
            modes.PressCurveButton(c.mode);
            const bool midRow = stop > 1;
            EXPECT_EQ(modes.IsArmed(c.mode), midRow && c.warns) << "disarmed before step " << stop;
            EXPECT_EQ(messages.Texts(), midRow && c.warns ? std::vector<std::string>{kIncompleteErrorText}
                                                          : std::vector<std::string>{})
                << "disarmed before step " << stop;
            if (modes.IsArmed(c.mode)) {
                EXPECT_EQ(modes.CycleStep(c.mode), stop) << "the cycle keeps its place";
                // A mode that refused to end is still armed, and the next Arm would then act as a
                // second press instead of a fresh start. This call ends it without the
                // incomplete-row rule.
                modes.DisarmCurveModes();
            }
        }

        fresh();
        Arm(c.mode);
        for (int k = 1; k <= steps; ++k) Click(100 + k, 200 + k);
        ASSERT_EQ(rows.RowCount(), 1);
        // Columns outside the cycle must stay empty, so a click that went to the wrong column
        // fails here even if the row count is right.
        for (int col = 0; col < rows.ColumnCount(); ++col) {
            bool filled = std::find(c.columns.begin(), c.columns.end(), col) != c.columns.end();
            EXPECT_EQ(rows.Cell(1, col).empty(), !filled) << "column " << col;
        }
        for (int k = 1; k <= steps; ++k)
            EXPECT_EQ(rows.Cell(1, c.columns[static_cast<std::size_t>(k - 1)]), CellText(100 + k, 200 + k));
        // The row is complete after its last step, so one more click must open row 2 at column 0
        // instead of overwriting row 1.
        Click(400, 300);
        EXPECT_EQ(rows.RowCount(), 2) << "the cycle starts again with a new row";
        EXPECT_EQ(rows.Cell(2, 0), "0400 0300");
        modes.DisarmCurveModes();
    }
}

TEST_F(InputTest, ErrMassXYFifthClickLeavesTheRowIncomplete)
{
    Arm(M::ErrMassXY);
    // Five clicks at x 100 to 140 make one full row of three and a second row with two cells,
    // leaving its Y mark open.
    for (int k = 0; k < 5; ++k) Click(100 + 10 * k, 200);
    EXPECT_EQ(Row(editor.PointRows, 1), (Cells{"0100 0200", "0110 0200", "0120 0200"}));
    EXPECT_EQ(Row(editor.PointRows, 2), (Cells{"0130 0200", "0140 0200", ""}));
    modes.PressCurveButton(M::ErrMassXY);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kIncompleteErrorText});
    EXPECT_TRUE(modes.IsArmed(M::ErrMassXY));
    // The refused disarm kept the cycle's place, so this click fills column 2 of row 2. The row is
    // then whole, and the next press disarms without a second message.
    Click(130, 180);
    EXPECT_EQ(editor.PointRows.Cell(2, 2), "0130 0180");
    modes.PressCurveButton(M::ErrMassXY);
    EXPECT_FALSE(modes.IsArmed(M::ErrMassXY));
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(InputTest, UnsymmetricPairsOnTheSelectedRow)
{
    work().UnsymErr = true;
    editor.Load(work(), 1);
    // A pair mode writes to the selected row, so without one the press is refused, and the state
    // stays 0 because nothing was ever armed.
    EXPECT_TRUE(modes.PressCurveButton(M::ErrYPls).Refused) << "no row selected";
    EXPECT_FALSE(modes.IsArmed(M::ErrYPls));
    EXPECT_EQ(modes.DigitState(), 0);

    Arm(M::UnsymPoint);
    Click(100, 200);
    Arm(M::ErrXPls);
    Click(90, 200);
    EXPECT_EQ(editor.UnsymRows.RowCount(), 1);
    // Pressing between the two clicks does not end this mode. The Y pair further down, interrupted
    // at the same place, warns as well but does end.
    modes.PressCurveButton(M::ErrXPls);
    EXPECT_TRUE(modes.IsArmed(M::ErrXPls)) << "\"Err X-/+\" waits for its second mark";
    Click(110, 200);
    EXPECT_FALSE(modes.IsArmed(M::ErrXPls)) << "ends by itself after the second click";
    EXPECT_EQ(Row(editor.UnsymRows, 1), (Cells{"0100 0200", "0090 0200", "0110 0200", "", ""}));

    messages.shown.clear();
    Arm(M::ErrYPls);
    Click(100, 220);
    modes.PressCurveButton(M::ErrYPls);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kIncompleteErrorText});
    EXPECT_FALSE(modes.IsArmed(M::ErrYPls)) << "\"Err Y-/+\" is disarmed all the same";
    EXPECT_TRUE(modes.IsArmed(M::UnsymPoint));
    Click(200, 200);
    EXPECT_EQ(editor.UnsymRows.RowCount(), 2) << "the point mode goes on adding rows";
}

TEST_F(InputTest, ArmingExcludesModesThatWouldShareAClick)
{
    Arm(M::Point);
    Click(100, 200);
    Arm(M::ErrX);
    Arm(M::ErrY);
    EXPECT_FALSE(modes.IsArmed(M::ErrX)) << "Err X and Err Y exclude each other";
    EXPECT_TRUE(modes.IsArmed(M::Point));

    // A one-shot mark still armed when a series mode is armed would take the same click.
    Arm(M::ErrMassY);
    EXPECT_FALSE(modes.IsArmed(M::ErrY));
    EXPECT_FALSE(modes.IsArmed(M::Point));
    Click(300, 200);
    EXPECT_EQ(editor.PointRows.RowCount(), 2);
    EXPECT_EQ(editor.PointRows.Cell(1, 2), "") << "row 1 got no mark from that click";

    // Axis modes and curve modes exclude each other as well.
    TAxDiscr& axis = work().XAxes[1];
    modes.PressAxisButton(true, TAxisMode::Basic, axis);
    EXPECT_FALSE(modes.IsArmed(M::ErrMassY));
    Arm(M::Point);
    EXPECT_FALSE(modes.IsArmed(true, TAxisMode::Basic));
}

TEST_F(InputTest, ArmingSetsTheKindAndTheButtonsFollowIt)
{
    Arm(M::ErrMassY);
    // The kind is written to the work as soon as the mode is armed, before any click.
    EXPECT_EQ(work().Curves[1].Kind, 3);
    Click(100, 200);
    Click(100, 190);
    modes.PressCurveButton(M::ErrMassY);
    EXPECT_TRUE(modes.PressCurveButton(M::ErrY).Refused) << "kind 3 no longer offers Err Y";
    EXPECT_TRUE(modes.PressCurveButton(M::MinMax).Refused);

    work().Curves[2].PointCount = 1;  // keeps the work from returning to the start
    // Clearing the list sets the editor back to kind 0, which makes the Min_Max button available
    // again after kind 3 had ruled it out.
    modes.ClearList();
    EXPECT_EQ(editor.Kind, 0);
    Arm(M::MinMax);
    EXPECT_EQ(work().Curves[1].Kind, 5);
    EXPECT_TRUE(work().Curves[1].MinMax);
    modes.PressCurveButton(M::MinMax);
    Arm(M::Point);  // the list is empty: the buttons went back to kind 0
    EXPECT_EQ(work().Curves[1].Kind, 1);
    EXPECT_FALSE(work().Curves[1].MinMax);
}

TEST_F(InputTest, OnlyTheButtonsOfThePageShownArm)
{
    Arm(M::Point);
    Click(100, 200);
    modes.PressCurveButton(M::Point);
    // A refused press must leave the curve's kind alone, because the point already entered lives
    // in the symmetric list.
    EXPECT_TRUE(modes.PressCurveButton(M::UnsymPoint).Refused) << "\"Symmetric Error\" is ticked";
    EXPECT_EQ(work().Curves[1].Kind, 1) << "the rows stay in the list the store takes";

    // An unsymmetric work whose cleared list set the buttons to kind 0: "Point" of the
    // symmetric page would be enabled by the kind, but that page is not shown.
    work().UnsymErr = true;
    // Curve 1 holds a point, so clearing curve 2's empty list cannot return the work to the start,
    // and the unsymmetric setting survives for the checks below.
    work().Curves[1].PointCount = 1;
    editor.Load(work(), 2);
    EXPECT_TRUE(modes.ClearList().ButtonsToKind0);
    ASSERT_EQ(editor.Kind, 0);
    EXPECT_TRUE(modes.PressCurveButton(M::Point).Refused) << "\"Symmetric Error\" is unticked";
    Arm(M::UnsymPoint);
}

TEST_F(InputTest, TheWorkReturnsToTheStartWhenNothingHoldsAPoint)
{
    work().UnsymErr = true;
    editor.Load(work(), 1);
    Arm(M::UnsymPoint);
    Click(100, 200);
    Click(200, 200);
    modes.SelectRow(2);
    TInputResult r = modes.DeleteRow();
    EXPECT_FALSE(r.ReturnedToStart);
    EXPECT_EQ(r.Marks, (std::vector{EraseReq(TMarkShape::Cross, 200, 200),
                                    DrawReq(TMarkShape::Cross, Highlight, 100, 200)}))
        << "the row gone, the new last row is selected and highlighted";
    EXPECT_EQ(editor.UnsymRows.Selected, 1);

    // This removes the last point of the whole work, so everything falls back together: the
    // unsymmetric setting, the curve's kind, the editor's kind and the symmetric tick.
    r = modes.DeleteRow();
    EXPECT_TRUE(r.ReturnedToStart);
    EXPECT_FALSE(work().UnsymErr);
    EXPECT_EQ(work().Curves[1].Kind, 0);
    EXPECT_EQ(editor.Kind, 0);
    EXPECT_TRUE(editor.SymChecked);

    // With another curve holding a point, disarming with an empty list only resets the
    // buttons; the curve keeps its kind.
    work().Curves[2].PointCount = 1;
    Arm(M::Point);
    r = modes.PressCurveButton(M::Point);
    EXPECT_FALSE(r.ReturnedToStart);
    EXPECT_TRUE(r.ButtonsToKind0);
    EXPECT_EQ(editor.Kind, 0);
    EXPECT_EQ(work().Curves[1].Kind, 1);
}

TEST_F(InputTest, SymmetricSwitchOnlyWhileNoCurveHoldsAPoint)
{
    TInputResult r = modes.SetSymmetric(false);
    EXPECT_FALSE(r.Refused);
    EXPECT_TRUE(work().UnsymErr);
    EXPECT_EQ(editor.Kind, 6);
    EXPECT_EQ(editor.CurrentList(), TRowList::Unsym);
    // Ticking the box again resets the editor's kind only; the work's flag is left as it was.
    modes.SetSymmetric(true);
    EXPECT_EQ(editor.Kind, 0);
    EXPECT_TRUE(work().UnsymErr) << "stays set until the work returns to the start";

    Arm(M::Point);
    Click(10, 10);
    // The clicked point has not been stored, yet a row in the editor is already enough to refuse
    // the switch.
    EXPECT_TRUE(modes.SetSymmetric(false).Refused);
}

TEST_F(InputTest, DeletingWithoutASelectedRowDoesNothing)
{
    Arm(M::Point);
    Click(10, 10);
    // Rows count from 1, so 0 means that none is selected although one exists.
    editor.PointRows.Selected = 0;
    // All three deletions must give up before they disarm anything; with a selected row, deleting
    // a mark disarms the modes first.
    for (auto op : {&TInputModes::DeleteRow, &TInputModes::DeleteErrX, &TInputModes::DeleteErrY}) {
        TInputResult r = (modes.*op)();
        EXPECT_TRUE(r.Marks.empty());
        EXPECT_TRUE(modes.IsArmed(M::Point));
    }
    EXPECT_EQ(editor.PointRows.RowCount(), 1);
}

TEST_F(InputTest, DeleteErrYErasesTheMarkAndEmptiesTheCell)
{
    Arm(M::Point);
    Click(100, 200);
    // The three clicks differ only in x, so the cells and the erase request show which mark was
    // removed: the Y mark at 102, not the X mark at 101.
    Arm(M::ErrX);
    Click(101, 200);
    Arm(M::ErrY);
    Click(102, 200);
    TInputResult r = modes.DeleteErrY();
    EXPECT_FALSE(r.Refused);
    EXPECT_FALSE(modes.IsArmed(M::Point)) << "every mode is disarmed first";
    EXPECT_EQ(r.Marks, (std::vector{EraseReq(TMarkShape::HMark, 102, 200)}));
    EXPECT_EQ(Row(editor.PointRows, 1), (Cells{"0100 0200", "0101 0200", ""}));

    // From kind 3 on the delete buttons are not offered: the marks stay.
    Arm(M::ErrMassXY);
    for (int k = 0; k < 3; ++k) Click(200 + k, 200);
    for (auto op : {&TInputModes::DeleteErrX, &TInputModes::DeleteErrY}) {
        r = (modes.*op)();
        EXPECT_TRUE(r.Refused);
        EXPECT_TRUE(r.Marks.empty());
    }
    EXPECT_TRUE(modes.IsArmed(M::ErrMassXY));
    EXPECT_EQ(Row(editor.PointRows, 2), (Cells{"0200 0200", "0201 0200", "0202 0200"}));
}

TEST_F(InputTest, AMarkOnTheSelectedRowOfALoadedCurveHighlightsThatRow)
{
    TCurve& c = work().Curves[1];
    // Kind 2 must be set before the load, as the editor takes its kind from the curve and the Y
    // mark has to be on offer.
    c.Kind = 2;
    c.PointCount = 2;
    c.Points[1].P = {"0100", "0200"};
    c.Points[2].P = {"0300", "0250"};
    c.Points[2].ErrX[1] = {"0310", "0250"};
    editor.Load(work(), 1);
    ASSERT_EQ(editor.PointRows.Selected, 2);

    Arm(M::ErrY);
    // Loading selected the last row without highlighting it. The first mark on it therefore
    // redraws its cross and its X mark in the highlight colour before drawing the new Y mark.
    TInputResult r = Click(300, 240);
    EXPECT_EQ(r.Marks, (std::vector{DrawReq(TMarkShape::Cross, Highlight, 300, 250),
                                    DrawReq(TMarkShape::VMark, Highlight, 310, 250),
                                    DrawReq(TMarkShape::HMark, Highlight, 300, 240)}))
        << "all marks of the selected row in the highlight colour";
    EXPECT_EQ(editor.PointRows.Highlighted, 2);
}

TEST_F(InputTest, The40001stPointIsRefusedAndInputGoesOn)
{
    // Rows are added directly to reach the limit without clicking each one; the click after that
    // is accepted but adds nothing.
    for (int i = 0; i < TCurve::MaxPoints; ++i) editor.PointRows.AddRow();
    Arm(M::Point);
    TInputResult r = Click(10, 10);
    EXPECT_TRUE(r.Marks.empty());
    EXPECT_EQ(editor.PointRows.RowCount(), TCurve::MaxPoints);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kCurveFullText});
    EXPECT_TRUE(modes.IsArmed(M::Point));
}

TEST_F(InputTest, StoreDisarmsAndWritesTheCurveSorted)
{
    Arm(M::Point);
    Click(300, 10);
    Click(100, 20);
    // Row 2, at x 100, is the highlighted one, so only its cross is redrawn. Sorting by x then
    // puts it first, ahead of the earlier click at 300.
    TInputResult r = modes.StoreCurveEditor();
    EXPECT_FALSE(modes.IsArmed(M::Point));
    EXPECT_EQ(r.Marks, (std::vector{DrawReq(TMarkShape::Cross, CurveColor, 100, 20)}))
        << "the highlighted row goes back to the curve colour";
    ASSERT_EQ(work().Curves[1].PointCount, 2);
    EXPECT_EQ(work().Curves[1].Points[1].P, (TPnt{"0100", "0020"}));

    // The store disarms every input mode, an axis mode included.
    work().XAxisCount = 1;
    modes.PressAxisButton(true, TAxisMode::Ticks, work().XAxes[1]);
    ASSERT_EQ(modes.DigitState(), 2);
    modes.StoreCurveEditor();
    EXPECT_FALSE(modes.IsArmed(true, TAxisMode::Ticks));
    EXPECT_EQ(modes.DigitState(), 1);
}

}  // namespace
}  // namespace tracely
