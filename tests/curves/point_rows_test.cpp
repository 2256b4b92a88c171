#include <gtest/gtest.h>

#include "curves/curve.h"
#include "curves/point_rows.h"

namespace tracely {
namespace {

TEST(CellText, WritesAndReadsPixelPairs)
{
    EXPECT_EQ(CellText(123, 456), "0123 0456");
    EXPECT_EQ(CellText(12345, 7), "12345 0007");
    EXPECT_EQ(CellText(TPnt{"0045", "0678"}), "0045 0678");
    EXPECT_EQ(CellText(TPnt{"0045", ""}), "");

    struct Case {
        const char* text;
        bool ok;
        int x, y;
    };
    for (const Case& c : std::vector<Case>{{"0123 0456", true, 123, 456},
                                           {"0 0", true, 0, 0},
                                           {"", false, 0, 0},
                                           {"0123", false, 0, 0},
                                           {"0123 ", false, 0, 0},
                                           {"0123  0456", false, 0, 0},
                                           {"01a3 0456", false, 0, 0},
                                           {"0123 0456 7", false, 0, 0}}) {
        int x = -1, y = -1;
        EXPECT_EQ(ParseCell(c.text, x, y), c.ok) << c.text;
        if (c.ok) EXPECT_EQ(std::pair(x, y), std::pair(c.x, c.y)) << c.text;
    }
}

// Each list maps its columns to the fields of TCrvPnt; storing and loading go through
// the same mapping and a round trip keeps every cell.
TEST(PointRows, ColumnsMapToPointFieldsBothWays)
{
    struct Case {
        TRowList list;
        std::vector<std::string> captions;
        std::vector<TMarkSlot> slots;
    };
    using S = TMarkSlot;
    const std::vector<Case> cases = {
        {TRowList::Points, {"Point", "Error X", "Error Y"}, {S::P, S::ErrX1, S::ErrY1}},
        {TRowList::MinMax, {"First Point", "Second Point"}, {S::ErrY1, S::ErrY2}},
        {TRowList::Unsym,
         {"Point", "Error X-", "Error X+", "Error Y-", "Error Y+"},
         {S::P, S::ErrX1, S::ErrX2, S::ErrY1, S::ErrY2}},
    };
    for (const Case& c : cases) {
        TPointRows rows(c.list);
        EXPECT_EQ(rows.Captions(), c.captions);
        int r = rows.AddRow();
        for (int col = 0; col < rows.ColumnCount(); ++col) rows.SetCell(r, col, CellText(10 + col, 20 + col));

        TCurve curve;
        rows.StoreInto(curve);
        ASSERT_EQ(curve.PointCount, 1);
        const TCrvPnt& p = curve.Points[1];
        int filled = 0;
        for (S slot : {S::P, S::ErrX1, S::ErrX2, S::ErrY1, S::ErrY2}) {
            const TPnt& t = SlotOf(p, slot);
            int col = rows.ColumnOfSlot(slot);
            if (col < 0) {
                EXPECT_EQ(t, TPnt{}) << "field without a column stays empty";
                continue;
            }
            EXPECT_EQ(slot, c.slots[static_cast<std::size_t>(col)]);
            EXPECT_EQ(t, (TPnt{PadCoord(10 + col), PadCoord(20 + col)}));
            ++filled;
        }
        EXPECT_EQ(filled, rows.ColumnCount());

        TPointRows back(c.list);
        back.LoadFrom(curve);
        ASSERT_EQ(back.RowCount(), 1);
        EXPECT_EQ(back.RowAt(1), rows.RowAt(1));
        EXPECT_EQ(back.Selected, 1);
    }
}

TEST(PointRows, StoreClearsEveryPointItWritesAndDropsTheRest)
{
    TCurve curve;
    curve.PointCount = 3;
    for (int i = 1; i <= 3; ++i) {
        curve.Points[i].P = {"0001", "0001"};
        curve.Points[i].ErrX[2] = {"0009", "0009"};
    }
    TPointRows rows(TRowList::Points);
    rows.SetCell(rows.AddRow(), 0, "0005 0006");
    rows.StoreInto(curve);
    EXPECT_EQ(curve.PointCount, 1);
    EXPECT_EQ(curve.Points[1].P, (TPnt{"0005", "0006"}));
    EXPECT_EQ(curve.Points[1].ErrX[2], TPnt{}) << "a field with no column is cleared";
    EXPECT_EQ(curve.Points[2], TCrvPnt{});
}

TEST(PointRows, LoadLeavesIncompletePointsEmpty)
{
    TCurve curve;
    curve.PointCount = 2;
    curve.Points[1].P = {"0010", "0020"};
    curve.Points[1].ErrY[1] = {"0010", ""};
    curve.Points[2].P = {"0030", "0040"};
    TPointRows rows(TRowList::Points);
    rows.LoadFrom(curve);
    ASSERT_EQ(rows.RowCount(), 2);
    EXPECT_EQ(rows.Cell(1, 0), "0010 0020");
    EXPECT_EQ(rows.Cell(1, 2), "");
    EXPECT_EQ(rows.Selected, 2);
}

TEST(PointRows, SortOrdersByPixelXOfTheFirstCell)
{
    TPointRows rows(TRowList::Points);
    // Clicked right to left, with two rows at the same X and one unreadable first cell.
    for (const char* cell : {"9000 0010", "0200 0020", "bad", "10000 0030", "0200 0040", "0050 0050"})
        rows.SetCell(rows.AddRow(), 0, cell);
    rows.SetCell(2, 1, "0190 0020");
    rows.Sort();
    std::vector<std::string> order;
    for (int i = 1; i <= rows.RowCount(); ++i) order.push_back(rows.Cell(i, 0));
    // Numeric, not text order (10000 after 9000); equal X keep their order; the
    // unreadable row goes last.
    EXPECT_EQ(order, (std::vector<std::string>{"0050 0050", "0200 0020", "0200 0040", "9000 0010",
                                               "10000 0030", "bad"}));
    EXPECT_EQ(rows.Cell(2, 1), "0190 0020") << "a row moves with all its cells";
}

TEST(PointRows, RefusesARowBeyondTheCurveLimit)
{
    TPointRows rows(TRowList::MinMax);
    for (int i = 0; i < TCurve::MaxPoints; ++i) ASSERT_NE(rows.AddRow(), 0);
    EXPECT_EQ(rows.AddRow(), 0);
    EXPECT_EQ(rows.RowCount(), TCurve::MaxPoints);
}

TEST(PointRows, DeleteRowMovesSelectionWithTheRows)
{
    TPointRows rows(TRowList::Points);
    for (int i = 0; i < 4; ++i) rows.AddRow();
    rows.Selected = 4;
    rows.Highlighted = 2;
    rows.DeleteRow(3);
    EXPECT_EQ(rows.Selected, 3);
    EXPECT_EQ(rows.Highlighted, 2);
    rows.DeleteRow(2);
    EXPECT_EQ(rows.Highlighted, 0);
    rows.DeleteRow(9);  // out of range: nothing
    EXPECT_EQ(rows.RowCount(), 2);
}

}  // namespace
}  // namespace tracely
