/*
 * Drives the undo history over the fixture's work in three ways. A table of single changes is run
 * through EachChange, which prepares, clears the history, acts, and then compares the states
 * around one undo and one redo. Separate tests follow what an undo does besides the data, such as
 * marks, armed modes, the tick proposal and the curve shown. A long random run at the end is
 * undone completely and compared by its saved bytes. Expected row numbers and cells rest on the
 * fixture's start: three points on curve 1, none on curve 2, three ticks on each axis.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "curves/extracted_points.h"
#include "undo_fixture.h"

namespace tracely {
namespace {

using M = TCurveMode;

// ---- Each kind of change: done, undone, redone ------------------------------------------------

struct ChangeCase {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
    std::function<void(UndoTest&)> Prepare;  // not recorded
    std::function<void(UndoTest&)> Act;      // one step
    // The text that the history must offer for the undo and afterwards for the redo.
    std::string Step;
};

// Google Test finds this by the argument's type and prints the case's name instead of its raw
// bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.Name; }

struct EachChange : UndoTest, ::testing::WithParamInterface<ChangeCase> {};

TEST_P(EachChange, IsOneStepThatUndoesToTheStateBeforeAndRedoesToTheStateAfter)
{
    const ChangeCase& c = GetParam();
    // A case without preparation passes nullptr, which makes an empty function; calling that would
    // throw.
    if (c.Prepare) c.Prepare(*this);
    // The preparation may have recorded steps of its own, and these must not count.
    history.Clear();
    const TUndoState before = State();
    c.Act(*this);
    // With two steps, the single undo below would stop halfway; hence the test ends here.
    ASSERT_EQ(history.Count(), 1) << "one step";
    EXPECT_EQ(history.UndoText(), c.Step);
    const TUndoState after = State();
    // If nothing had changed, the comparisons after the undo and the redo would hold without
    // proving anything.
    ASSERT_NE(after, before) << "the action changed nothing";

    history.Undo();
    const TUndoState undone = State();
    EXPECT_EQ(undone, before) << FirstDifference(undone, before);
    EXPECT_EQ(history.RedoText(), c.Step);

    // The redo starts from the undone state, so it also shows that the undo left the step usable.
    history.Redo();
    const TUndoState redone = State();
    EXPECT_EQ(redone, after) << FirstDifference(redone, after);
}

std::vector<ChangeCase> ChangeCases()
{
    using T = UndoTest;
    return {
        {"ClickOfPoint", [](T& t) { t.ArmCurve(M::Point); }, [](T& t) { t.ClickAt(320, 200); }, "Add Point"},
        {"ClickOfErrY", [](T& t) { t.ArmCurve(M::ErrY); }, [](T& t) { t.ClickAt(250, 240); }, "Add Error Y"},
        {"FirstClickOfMinMaxOnAnEmptyCurve",
         [](T& t) {
             // Curve 2 has no points yet, so the click makes its very first row.
             t.SelectCurve(2);
             t.ArmCurve(M::MinMax);
         },
         [](T& t) { t.ClickAt(330, 210); }, "Add Min-Max Pair"},
        {"SecondClickOfErrMassXY",
         [](T& t) {
             // The first click of the cycle sets the point; the recorded one, 15 pixels to its
             // right, sets the error in X.
             t.ArmCurve(M::ErrMassXY);
             t.ClickAt(330, 210);
         },
         [](T& t) { t.ClickAt(345, 210); }, "Add Error X"},
        {"ClickOfBasicPoints",
         [](T& t) { t.ArmAxis(true, TAxisMode::Basic); }, [](T& t) { t.ClickAt(62, 452); }, "Add Basic Point"},
        {"ClickOfScalePoint",
         [](T& t) {
             // Row 325 lies halfway between the ticks 0 at 400 and 5 at 250.
             t.ArmAxis(false, TAxisMode::Scale);
             t.dialog.answers = {"2.5"};
         },
         [](T& t) { t.ClickAt(60, 325); }, "Add Scale Point"},
        {"ClickOfTick",
         [](T& t) {
             t.ArmAxis(true, TAxisMode::Ticks);
             t.dialog.answers = {"15"};
         },
         [](T& t) { t.ClickAt(400, 440); }, "Add Tick"},
        {"DeletePoint", [](T& t) { t.marks.Apply(t.modes.SelectRow(2).Marks); },
         [](T& t) { t.Rows("Delete Point", [&] { return t.modes.DeleteRow(); }); }, "Delete Point"},
        {"DeleteLastPoint", nullptr, [](T& t) { t.Rows("Delete Point", [&] { return t.modes.DeleteRow(); }); },
         "Delete Point"},
        {"DeleteErrY",
         [](T& t) {
             // 20 pixels above the last point, whose row is the selected one.
             t.ArmCurve(M::ErrY);
             t.ClickAt(250, 240);
         },
         [](T& t) { t.Rows("Delete Error Y", [&] { return t.modes.DeleteErrY(); }); }, "Delete Error Y"},
        {"ClearOfTheLastPoints",
         [](T& t) {
             // Going to curve 2 and back stores curve 1 and loads it again with its last row
             // highlighted, so the undo has to bring back that highlight along with the points.
             t.SelectCurve(2);
             t.SelectCurve(1);
         },
         [](T& t) { t.history.RecordClear("Clear Points", [&] { t.marks.Apply(t.modes.ClearList().Marks); }); },
         "Clear Points"},
        {"SymmetricErrorUnticked",
         [](T& t) { t.history.RecordClear("Clear Points", [&] { t.marks.Apply(t.modes.ClearList().Marks); }); },
         [](T& t) { t.Rows("Symmetric Error", [&] { return t.modes.SetSymmetric(false); }); }, "Symmetric Error"},
        {"DeleteTick", [](T& t) { t.marks.Apply(t.xPanel.SelectTick(2).Marks); },
         [](T& t) { t.Axis(true, "Delete Tick", [&] { return t.xPanel.DeleteTick(); }); }, "Delete Tick"},
        {"SortTicks",
         [](T& t) {
             // The tick 5 is appended after 0, 10 and 20, so the list is out of order and sorting
             // has something to move.
             t.ArmAxis(true, TAxisMode::Ticks);
             t.dialog.answers = {"5"};
             t.ClickAt(200, 440);
         },
         [](T& t) { t.Axis(true, "Sort Ticks", [&] { return t.xPanel.SortTicks(); }); }, "Sort Ticks"},
        {"ClearTicks", nullptr, [](T& t) { t.Axis(false, "Clear Ticks", [&] { return t.yPanel.ClearTicks(); }); },
         "Clear Ticks"},
        {"DeleteBasicPoints", nullptr,
         [](T& t) { t.Axis(true, "Delete Basic Points", [&] { return t.xPanel.DeleteBasic(); }); },
         "Delete Basic Points"},
        {"AxisColor", nullptr,
         [](T& t) { t.Axis(false, "Axis Color", [&] { return t.yPanel.ChangeColor(0x0000FF); }); }, "Axis Color"},
        {"CalcFromScalePoints",
         [](T& t) {
             // A second X axis is needed because the first already has its ticks. Its scale points
             // put 0 at column 100 and 20 at column 500, one queued answer for each click.
             t.AddAxis(true);
             t.Basic(true, 60, 460, 600, 460);
             t.ArmAxis(true, TAxisMode::Scale);
             t.dialog.answers = {"0", "20"};
             t.ClickAt(100, 460);
             t.ClickAt(500, 460);
         },
         [](T& t) { t.Axis(true, "Calc Ticks", [&] { return t.xPanel.Calc(true, t.messages); }); }, "Calc Ticks"},
        {"AddAxis", nullptr, [](T& t) { t.AddAxis(false); }, "Add Axis"},
        {"DeleteAxisThatACurveBehindItUses",
         [](T& t) {
             // Curve 2 uses X axis 2 and curve 1 none. An index set in the editor reaches the work
             // only with the store at the next SelectCurve, hence the switching. SelectAxis(1)
             // then makes the first axis the one to be deleted.
             t.AddAxis(true);
             t.Basic(true, 70, 460, 590, 460);
             t.SelectCurve(2);
             t.editor.XAxisIndex = 2;
             t.SelectCurve(1);
             t.editor.XAxisIndex = 0;
             t.SelectCurve(2);
             t.marks.Apply(t.xPanel.SelectAxis(1).Marks);
         },
         [](T& t) {
             // With axis 1 gone, the former axis 2 moves up, and the curve's index has to follow
             // from 2 to 1.
             t.DeleteAxis(true);
             ASSERT_EQ(t.editor.XAxisIndex, 1) << "the curve on the former axis 2";
         },
         "Delete Axis"},
        {"AddCurve", nullptr, [](T& t) { t.AddCurve(); }, "Add Curve"},
        {"DeleteCurveWithPoints", nullptr, [](T& t) { t.DeleteCurve(); }, "Delete Curve"},
        {"CurveColor", nullptr,
         [](T& t) {
             // The last argument is false, so two changes of colour stay two steps, unlike typing
             // in the name.
             t.history.RecordCurveField("Curve Color", TCurveField::Color,
                                        [&] { t.marks.Apply(t.modes.ChangeCurveColor(0xFF0000).Marks); }, false);
         },
         "Curve Color"},
        {"CurveXAxis", nullptr,
         [](T& t) { t.history.RecordCurveField("X Axis of Curve", TCurveField::XAxis, [&] { t.editor.XAxisIndex = 0; }, false); },
         "X Axis of Curve"},
        {"EntryNumber", nullptr,
         [](T& t) { t.history.RecordEntry("Entry Number", [&] { t.work().EntryNo = "A1234"; }); }, "Entry Number"},
        {"Rotate", nullptr,
         [](T& t) {
             // A mirror image stands in for the rotation. It replaces both pictures and takes the
             // marks into the unmarked one, so the undo cannot rebuild either from the other.
             t.history.RecordPicture("Rotate Image", [&] {
                 t.session.Pictures.Displayed = t.session.Pictures.Displayed.mirrored(true, false);
                 t.session.Pictures.Unmarked = t.session.Pictures.Displayed.copy();
             });
         },
         "Rotate Image"},
        {"PointsByColour",
         [](T& t) { t.SelectCurve(2); },
         [](T& t) {
             // The points are added to the work and not to the editor, so the editor's rows must
             // be stored before.
             t.StoreShown();
             const auto added = AddExtractedPoints(t.work(), 2, {{400, 100}, {420, 110}}, t.messages);
             ASSERT_TRUE(added);
             for (const TPnt& p : added->Points)  // as the dialog marks them
                 t.marks.DrawCross(t.work().Curves[2].Color, std::stoi(p.X), std::stoi(p.Y));
             // Calls the list directly and not the fixture's SelectCurve, which would first store
             // the editor's old, empty rows over the points just added.
             t.curves.SelectCurve(2);  // the panel shows the curve again, its last row selected
             t.marks.Apply(t.modes.SelectRow(t.editor.Current().Selected).Marks);
             // Recorded after the fact from the points returned, where the other cases make their
             // change inside the recorded call.
             t.history.RecordAddedPoints(*added);
         },
         "Add Points by Colour"},
    };
}

INSTANTIATE_TEST_SUITE_P(Undo, EachChange, ::testing::ValuesIn(ChangeCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- Marks and modes --------------------------------------------------------------------------

TEST_F(UndoTest, UndoOfAClickErasesItsMarkAsDeleteDoes)
{
    ArmCurve(M::Point);
    ClickAt(400, 150);
    // Makes sure that a mark was drawn at all, or the checks after the undo would prove nothing.
    ASSERT_NE(Shown(400, 150), Clean(400, 150));
    history.Undo();
    for (int d = -4; d <= 4; ++d) {
        EXPECT_EQ(Shown(400 + d, 150), Clean(400 + d, 150)) << "arm pixel " << d;
        EXPECT_EQ(Shown(400, 150 + d), Clean(400, 150 + d)) << "arm pixel " << d;
    }
    // The row selected before the click shows highlighted again.
    EXPECT_EQ(editor.PointRows.Highlighted, 3);
    // The third point of the fixture, selected until the click took the selection over.
    EXPECT_EQ(Shown(250, 260), RgbOfColor(modes.LastPointColor()));
}

TEST_F(UndoTest, UndoOfATickRepairsTheAxisLineUnderIt)
{
    ArmAxis(true, TAxisMode::Ticks);
    dialog.answers = {"15"};
    // Taken before the click: the pixel lies on the axis line, which runs along row 440 from
    // column 60 to 600. Restoring the clean picture alone would leave a gap in that line.
    const QRgb line = Shown(400, 440);
    ClickAt(400, 440);
    history.Undo();
    EXPECT_EQ(Shown(400, 440), line) << "the axis line is drawn again where the stroke was";
    EXPECT_EQ(Shown(400, 437), Clean(400, 437)) << "the stroke is gone";
}

TEST_F(UndoTest, AnUndoneClickHandsTheModesBackWhereTheyStood)
{
    ArmCurve(M::ErrMassXY);
    ClickAt(330, 210);
    ClickAt(345, 210);
    // The step tells which click comes next: after the point and its error in X, the third is due.
    ASSERT_EQ(modes.CycleStep(M::ErrMassXY), 3);
    history.Undo();
    EXPECT_TRUE(modes.IsArmed(M::ErrMassXY));
    EXPECT_EQ(modes.CycleStep(M::ErrMassXY), 2) << "the next click is the \"Error X\" again";
    ClickAt(346, 212);
    // Row 4 follows the fixture's three points, and column 1 holds the error in X. The click
    // filled the row left open by the undo and did not start a new one.
    EXPECT_EQ(editor.PointRows.Cell(4, 1), "0346 0212");

    // Once the user has changed the modes, an undo disarms them instead.
    ArmAxis(true, TAxisMode::Ticks);
    // Takes back the repeated click. The modes belong to the user's later choice by now, so the
    // old cycle must not be armed again.
    history.Undo();
    EXPECT_EQ(modes.DigitState(), 1);
}

TEST_F(UndoTest, UndoOfTicksGivesTheAutoIncrementItsLastValueBack)
{
    xPanel.SetAutoInc(true);
    ArmAxis(true, TAxisMode::Ticks);
    dialog.answers = {"21"};
    ClickAt(520, 440);
    // Besides the tick, the remembered value 21 must go; if it stayed, the next proposal would be
    // 22.
    history.Undo();
    dialog.answers = {"21"};
    ClickAt(521, 440);
    EXPECT_EQ(dialog.asked.back().second, "21") << "the proposal after the last tick \"20\" again";
}

TEST_F(UndoTest, RowsSortedByAStoreAreFoundByTheirContent)
{
    ArmCurve(M::Point);
    ClickAt(120, 200);  // left of every other point: a store sorts it to the top
    ArmCurve(M::Point);
    // Leaving the curve and coming back stores and sorts it, so the clicked point moves from row 4
    // to row 1.
    SelectCurve(2);
    SelectCurve(1);
    ASSERT_EQ(editor.PointRows.Cell(1, 0), "0120 0200");
    // An undo that went by the old row number would delete row 4, which is now the point at (250,
    // 260).
    history.Undo();
    ASSERT_EQ(editor.PointRows.RowCount(), 3);
    EXPECT_EQ(editor.PointRows.Cell(1, 0), "0150 0300");
    EXPECT_EQ(Shown(120, 200), Clean(120, 200));
}

TEST_F(UndoTest, AStepOfAnotherCurveShowsThatCurveInTheEditor)
{
    ArmCurve(M::Point);
    ClickAt(400, 120);
    SelectCurve(2);
    // Curve 2 is in the editor, but the step belongs to curve 1; the undo has to switch the editor
    // so that the user sees what it changes.
    history.Undo();
    EXPECT_EQ(editor.CurveNo, 1);
    EXPECT_EQ(editor.PointRows.RowCount(), 3);
}

TEST_F(UndoTest, TypingMergesIntoOneStepUntilTheFieldIsLeft)
{
    for (const char* text : {"S", "SI", "SIG"})
        history.RecordCurveField("Curve Name", TCurveField::Name, [&] { editor.Name = text; }, true);
    EXPECT_EQ(history.Count(), 1);
    // Stands for leaving the field: the next change of the same field then starts a step of its
    // own.
    history.CloseMerge();
    history.RecordCurveField("Curve Name", TCurveField::Name, [&] { editor.Name = "SIG2"; }, true);
    EXPECT_EQ(history.Count(), 2);
    history.Undo();
    history.Undo();
    EXPECT_EQ(editor.Name, "CURVE");
    // The curve list shows the name too and has to go back with it.
    EXPECT_EQ(curves.Caption(1), "CURVE");
}

TEST_F(UndoTest, TheHistoryKeepsTheLast1000Steps)
{
    // The steps set "0" to "1004". With room for 1000, the first five are dropped; the oldest one
    // kept changed "4" to "5", so undoing everything ends at "4".
    for (int i = 0; i < 1005; ++i)
        history.RecordEntry("Entry Number", [&] { work().EntryNo = std::to_string(i); });
    EXPECT_EQ(history.Count(), TUndoHistory::StepLimit);
    while (history.CanUndo()) history.Undo();
    EXPECT_EQ(work().EntryNo, "4");
}

// ---- Many edits ---------------------------------------------------------------------------------

// A few hundred random edits of every kind the window records, with stores (which sort
// the rows) between them, then as many undos: the work saves to the bytes it saved to
// before. The points lie on a grid whose marks do not touch each other.
TEST_F(UndoTest, AWorkAfterRandomEditsAndAsManyUndosSavesToTheSameBytes)
{
    // The window saves with no row or tick highlighted.
    auto saved = [&] {
        // Highlights are drawn into the displayed picture, which is saved too, so one left on
        // would change the bytes although the work is the same.
        marks.Apply(modes.ClearHighlight().Marks);
        marks.Apply(xPanel.ClearHighlight().Marks);
        marks.Apply(yPanel.ClearHighlight().Marks);
        return State().Project;
    };
    const std::string start = saved();
    std::mt19937 random(2024);
    std::vector<std::pair<int, int>> places;
    // 41 columns by 29 rows make 1189 places. At 12 pixels apart, the crosses, whose arms reach 4
    // pixels, stay clear of each other.
    for (int x = 110; x <= 590; x += 12)
        for (int y = 60; y <= 400; y += 12) places.emplace_back(x, y);
    std::shuffle(places.begin(), places.end(), random);
    std::size_t next = 0;
    // Starts again from the first place when all are used up.
    auto place = [&] { return places[next++ % places.size()]; };
    // Gives 0 to n - 1; n must not be 0, as it is the divisor.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

    int edits = 0;
    // Counts recorded steps and not attempts, since some attempts change nothing. 300 stays below
    // the history's limit, so no step is dropped and the undos can reach the start.
    while (edits < 300) {
        const int before = history.Count();
        switch (pick(12)) {
        case 0:
        case 1:
        case 2: {
            const M m = std::array{M::Point, M::ErrX, M::ErrY, M::ErrMassY, M::ErrMassXY}[pick(5)];
            // Pressing the button of an armed mode would take it off, and the click would then add
            // nothing.
            if (!modes.IsArmed(m)) ArmCurve(m);
            const auto [x, y] = place();
            ClickAt(x, y);
            break;
        }
        case 3:
            // An empty list still gives pick a 1, and the row asked for is then 1 although there
            // is none.
            marks.Apply(modes.SelectRow(1 + pick(std::max(1, editor.Current().RowCount()))).Marks);
            Rows("Delete Point", [&] { return modes.DeleteRow(); });
            break;
        case 4: Rows("Delete Error X", [&] { return modes.DeleteErrX(); }); break;
        case 5: SelectCurve(1 + pick(work().CurveCount)); break;
        case 6:
            // One time in four the list is cleared; otherwise curves are added up to five, and
            // from then on one is deleted.
            if (pick(4) == 0) history.RecordClear("Clear Points", [&] { marks.Apply(modes.ClearList().Marks); });
            else if (work().CurveCount < 5) AddCurve();
            else DeleteCurve();
            break;
        case 7: {
            // The first press arms and the second disarms, so the click on the axis line, at a
            // column from 110 to 500, leaves no axis mode on.
            ArmAxis(true, TAxisMode::Ticks);
            dialog.answers = {std::to_string(pick(30))};
            ClickAt(110 + 10 * pick(40), 440);
            ArmAxis(true, TAxisMode::Ticks);
            break;
        }
        case 8:
            // This run adds no Y ticks, so after some deletions the number can lie past the last
            // one; that must do no harm.
            marks.Apply(yPanel.SelectTick(1 + pick(3)).Marks);
            Axis(false, "Delete Tick", [&] { return yPanel.DeleteTick(); });
            break;
        case 9: Axis(true, "Sort Ticks", [&] { return xPanel.SortTicks(); }); break;
        case 10:
            history.RecordCurveField("Curve Name", TCurveField::Name, [&] { editor.Name += "A"; }, true);
            // Left open half the time, so that some letters merge into the step before. Such a
            // merge does not raise the count and is no edit.
            if (pick(2)) history.CloseMerge();
            break;
        case 11:
            history.RecordCurveField("Curve Color", TCurveField::Color,
                                     [&] { marks.Apply(modes.ChangeCurveColor(0x000100 * pick(255)).Marks); }, false);
            break;
        }
        if (history.Count() > before) ++edits;
        // Stores only when no step was added, in about one such round of three, so that rows get
        // sorted between the steps that refer to them.
        if (history.Count() == before && pick(3) == 0) StoreShown();
    }
    const std::string edited = saved();
    ASSERT_NE(edited, start);
    const int steps = history.Count();
    // Fails if a round of the loop recorded more than one step, since each round adds at most one
    // to edits.
    ASSERT_EQ(steps, edits);
    while (history.CanUndo()) history.Undo();
    const std::string undone = saved();
    // Only the verdict is printed, as the bytes of two projects with pictures would be unreadable.
    EXPECT_TRUE(undone == start) << "after " << steps << " undos the saved bytes differ";
}

}  // namespace
}  // namespace tracely
