/*
 * Checks the list of curves beside the editor, and the label texts of the curve panel. The list
 * logic works on the same work and editor as the tests: adding, selecting or deleting a curve
 * changes the work's curves, the list's rows and the curve loaded in the editor together, and the
 * tests compare all three. Init comes before the other list calls. Edits in the editor reach the
 * work only through Store, and the row's caption follows only when CaptionFromCurve is called
 * after it.
 */
#include <gtest/gtest.h>

#include "curves/curve_list_logic.h"
#include "curves/curve_panel_texts.h"
#include "model/work.h"

namespace tracely {
namespace {

struct CurveListTest : ::testing::Test {
    TGrphWork work;
    TCurveEditor editor;
    // Built from the two members above, which must stay declared before it because members are
    // initialised in that order.
    TCurveListLogic list{work, editor};

    // A curve with one point at pixel x, stored as the panel stores it.
    void AddCurve(const std::string& name, int x)
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(list.AddCurve());
        editor.Name = name;
        const int row = editor.PointRows.AddRow();
        editor.PointRows.SetCell(row, 0, CellText(x, 100));
        editor.Store(work);
        // Must follow the store, since it reads the name from the curve in the work and not from
        // the editor.
        list.CaptionFromCurve();
    }
};

TEST_F(CurveListTest, ANewCurveIsInTheWorkAtOnceEmptyAndWithoutAxes)
{
    work.XAxisCount = 2;
    work.YAxisCount = 2;
    list.Init();
    EXPECT_FALSE(list.EditorShown());

    ASSERT_TRUE(list.AddCurve());
    ASSERT_EQ(work.CurveCount, 1);
    const TCurve& c = work.Curves[1];
    EXPECT_EQ(c.Name, "CURVE");
    EXPECT_EQ(c.Color, 0x00FF00);
    EXPECT_EQ(c.PointCount, 0);
    EXPECT_EQ(c.XAxis, 0);
    EXPECT_EQ(c.YAxis, 0);
    EXPECT_FALSE(work.XAxes[1].InUse);
    EXPECT_EQ(list.Selected(), 1);
    EXPECT_EQ(editor.CurveNo, 1);
    EXPECT_EQ(list.Caption(1), "CURVE");
}

TEST_F(CurveListTest, ANewCurveOfAnUnsymmetricWorkIsShownAsKindSix)
{
    list.Init();
    AddCurve("A", 10);
    // Set after curve A exists, so the new, still empty curve must take its kind from the work and
    // not from points of its own.
    work.UnsymErr = true;
    ASSERT_TRUE(list.AddCurve());
    EXPECT_EQ(editor.Kind, CurveKind::Unsym);
    EXPECT_FALSE(editor.SymChecked);
}

TEST_F(CurveListTest, TheFiftyFirstCurveAddsNothingAndLeavesTheSelectedCurve)
{
    list.Init();
    for (int i = 1; i <= 50; ++i) ASSERT_TRUE(list.AddCurve());
    list.SelectCurve(7);
    // This unsaved text would be lost if the refused add reloaded the editor, even with the same
    // curve number.
    editor.Name = "edited, not yet stored";
    EXPECT_TRUE(list.Full());
    EXPECT_FALSE(list.AddCurve());
    EXPECT_EQ(work.CurveCount, 50);
    EXPECT_EQ(list.RowCount(), 50);
    EXPECT_EQ(list.Selected(), 7);
    EXPECT_EQ(editor.CurveNo, 7);
    EXPECT_EQ(editor.Name, "edited, not yet stored");
}

TEST_F(CurveListTest, DeletingCurveOneOfTwoShowsTheFormerSecondCurve)
{
    list.Init();
    AddCurve("FIRST", 10);
    AddCurve("SECOND", 20);
    // AddCurve leaves the newest curve selected, so the first has to be selected again before it
    // is deleted.
    list.SelectCurve(1);
    EXPECT_EQ(list.DeleteQuestion(), "Delete FIRST?");

    list.DeleteSelected();
    ASSERT_EQ(work.CurveCount, 1);
    EXPECT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.Caption(1), "SECOND");
    EXPECT_EQ(list.Selected(), 1);
    EXPECT_EQ(editor.CurveNo, 1);
    EXPECT_EQ(editor.Name, "SECOND");
    ASSERT_EQ(editor.PointRows.RowCount(), 1);
    // The point at pixel 20 shows that the second curve's points moved down with its name:
    // CellText(20, 100) is "0020 0100".
    EXPECT_EQ(editor.PointRows.Cell(1, 0), "0020 0100");
}

TEST_F(CurveListTest, DeletingTheLastCurveLeavesNoCurveShown)
{
    list.Init();
    AddCurve("ONLY", 10);
    list.DeleteSelected();
    EXPECT_EQ(work.CurveCount, 0);
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(list.Selected(), 0);
    EXPECT_FALSE(list.EditorShown());
    // A store of the hidden editor writes nowhere.
    editor.Store(work);
    EXPECT_EQ(work.Curves[1].Name, "");
}

TEST_F(CurveListTest, InitListsTheCurvesAndLoadsTheFirst)
{
    work.CurveCount = 2;
    work.Curves[1].Name = "ONE";
    work.Curves[2].Name = "TWO";
    list.Init();
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.Caption(2), "TWO");
    EXPECT_EQ(list.Selected(), 1);
    EXPECT_EQ(editor.Name, "ONE");

    // Row 0 stands for no selection and hides the editor, although the work still has two curves.
    list.SelectCurve(0);
    EXPECT_FALSE(list.EditorShown());
    EXPECT_EQ(list.Selected(), 0);
}

TEST_F(CurveListTest, TheNameEditSetsTheCaptionOnlyWhenNotEmptyUntilItIsLeft)
{
    list.Init();
    AddCurve("NAME", 10);
    // While the name is being typed an empty text keeps the old caption; the same text on leaving
    // the edit clears it.
    list.NameEdited("");
    EXPECT_EQ(list.Caption(1), "NAME");
    list.NameEdited("N2");
    EXPECT_EQ(list.Caption(1), "N2");
    list.NameLeft("");
    EXPECT_EQ(list.Caption(1), "");
    // The store gives the row the curve's name again.
    list.CaptionFromCurve();
    EXPECT_EQ(list.Caption(1), "NAME");
}

TEST(CurvePanelTexts, LabelsShowTheWorksVariablesAndBoxesListTheAxes)
{
    EXPECT_EQ(AxisLabelText({"EN", "MEV", 0}, true), "EN,MEV:");
    EXPECT_EQ(AxisLabelText({"DATA", "", 0}, false), "DATA,:");
    EXPECT_EQ(AxisLabelText({}, true), "X Axis:");
    EXPECT_EQ(AxisLabelText({}, false), "Y Axis:");
    EXPECT_EQ(VariableLabelText({"EN", "KEV"}), "EN, KEV");

    TGrphWork work;
    work.XAxisCount = 2;
    work.XAxes[1].Name = "X1";
    work.XAxes[2].Name = "X2";
    // The empty first entry makes the box position equal to the axis number: position 2 is axis 2,
    // and 0 is no axis.
    EXPECT_EQ(AxisBoxEntries(work, true), (std::vector<std::string>{"", "X1", "X2"}));
    EXPECT_EQ(AxisBoxEntries(work, false), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace tracely
