/*
 * Drives the curve editor against a work: Load fills the editor from one curve, the tests change
 * its public fields and row lists, and Store writes them back into that curve. The fixture has
 * already loaded curve 1 of a two-curve work, so a test that needs another curve changes the work
 * first and then calls Load again. Curves, points and list rows count from 1, list columns from 0.
 */
#include <gtest/gtest.h>

#include "curves/curve_editor.h"
#include "curves/curve_kind.h"
#include "model/work.h"

namespace tracely {
namespace {

struct EditorTest : ::testing::Test {
    TGrphWork work;
    TCurveEditor editor;
    void SetUp() override
    {
        work.CurveCount = 2;
        work.XAxisCount = 2;
        work.YAxisCount = 1;
        work.Curves[1].Name = "CURVE";
        editor.Load(work, 1);
    }
};

TEST_F(EditorTest, StoreSortsRowsAndWritesFields)
{
    // With one variable, Indep[1] reaches the curve and Indep[2] is dropped on the store.
    work.VarCount = 1;
    editor.Name = "E=14 MEV";
    editor.Color = 0x123456;
    editor.Indep[1] = "14.1";
    editor.Indep[2] = "ignored";
    editor.XAxisIndex = 2;
    editor.YAxisIndex = 0;
    // AddRow returns the number of the new row, which SetCell then fills. The larger X goes in
    // first, so an unsorted store would fail the order checks below.
    for (const char* p : {"0300 0100", "0100 0200"}) editor.PointRows.SetCell(editor.PointRows.AddRow(), 0, p);
    // The kind is set in the work after the load, not in the editor; Store goes by the curve's own
    // kind when it picks a list.
    work.Curves[1].Kind = CurveKind::Point;
    editor.Store(work);

    const TCurve& c = work.Curves[1];
    EXPECT_EQ(c.Name, "E=14 MEV");
    EXPECT_EQ(c.Color, 0x123456);
    EXPECT_EQ(c.Indep[1], "14.1");
    EXPECT_EQ(c.Indep[2], "") << "only the variables the work has";
    EXPECT_EQ(c.XAxis, 2);
    EXPECT_TRUE(work.XAxes[2].InUse);
    EXPECT_FALSE(work.XAxes[1].InUse);
    EXPECT_EQ(c.YAxis, 0) << "the empty entry chooses no axis";
    EXPECT_FALSE(work.YAxes[1].InUse);
    ASSERT_EQ(c.PointCount, 2);
    EXPECT_EQ(c.Points[1].P, (TPnt{"0100", "0200"}));
    EXPECT_EQ(c.Points[2].P, (TPnt{"0300", "0100"}));
    EXPECT_EQ(editor.PointRows.Cell(1, 0), "0100 0200") << "the list itself is sorted";
}

TEST_F(EditorTest, StoreTakesTheListOfTheCurvesKind)
{
    // In this list column 0 becomes ErrY[1] and column 1 becomes ErrY[2], while P stays empty.
    editor.MinMaxRows.SetCell(editor.MinMaxRows.AddRow(), 0, "0100 0200");
    editor.MinMaxRows.SetCell(1, 1, "0101 0300");
    editor.PointRows.SetCell(editor.PointRows.AddRow(), 0, "0500 0500");  // not this kind's list
    work.Curves[1].Kind = CurveKind::MinMax;
    work.Curves[1].MinMax = true;
    editor.Store(work);
    const TCurve& c = work.Curves[1];
    ASSERT_EQ(c.PointCount, 1);
    EXPECT_EQ(c.Points[1].P, TPnt{});
    EXPECT_EQ(c.Points[1].ErrY[1], (TPnt{"0100", "0200"}));
    EXPECT_EQ(c.Points[1].ErrY[2], (TPnt{"0101", "0300"}));

    // Read back as a project reader would: kind 5, pairs in "Min Max".
    work.Curves[1].Kind = DeriveKind(work.Curves[1]);
    TCurveEditor again;
    again.Load(work, 1);
    EXPECT_EQ(again.Kind, 5);
    EXPECT_EQ(again.CurrentList(), TRowList::MinMax);
    EXPECT_EQ(again.MinMaxRows.RowCount(), 1);
    EXPECT_TRUE(again.PointRows.Empty());
}

TEST_F(EditorTest, LoadInAnUnsymmetricWorkShowsKindSix)
{
    work.UnsymErr = true;
    work.Curves[2].PointCount = 1;
    work.Curves[2].Points[1].P = {"0010", "0020"};
    // The kind of curve 2 is not set here, so the 6 checked in the work below is written there by
    // Load.
    work.Curves[2].Points[1].ErrY[2] = {"0010", "0009"};
    editor.Load(work, 2);
    EXPECT_EQ(work.Curves[2].Kind, 6);
    EXPECT_EQ(editor.Kind, 6);
    EXPECT_FALSE(editor.SymChecked);
    EXPECT_EQ(editor.CurrentList(), TRowList::Unsym);
    EXPECT_EQ(editor.UnsymRows.Cell(1, 4), "0010 0009");
    EXPECT_EQ(editor.UnsymRows.Selected, 1);
}

TEST_F(EditorTest, SymmetricSwitchOnlyWhileNothingHoldsAPoint)
{
    EXPECT_TRUE(editor.SymmetricSwitchEnabled(work));
    // The stored count of the curve being edited is stale; its lists count instead.
    work.Curves[1].PointCount = 3;
    EXPECT_TRUE(editor.SymmetricSwitchEnabled(work));
    // The row has no text yet, but its presence alone turns the switch off.
    editor.UnsymRows.AddRow();
    EXPECT_FALSE(editor.SymmetricSwitchEnabled(work));
    editor.UnsymRows.ClearRows();
    work.Curves[2].PointCount = 1;
    EXPECT_FALSE(editor.SymmetricSwitchEnabled(work)) << "another curve holds a point";
}

}  // namespace
}  // namespace tracely
