#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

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

// Every cell text the user or a file can bring comes back exactly, reads as the same
// pixel as its text does, and moves with its row; texts kept apart from the packed cells
// do not leak into other cells when rows go and others come.
TEST(PointRows, AnyCellTextIsKeptExactlyAndReadAsItsPixel)
{
    const std::vector<std::string> texts = {"0123 0456", "", "9999 0000", "12345 0007", "-5 3", "bad",
                                            "0123  0456", "0123 0456 7", "0 0", " 0123 0456", "012a 0456",
                                            "0123\t0456", std::string("01\0003 0456", 9)};
    TPointRows rows(TRowList::Unsym);
    for (const std::string& t : texts) {
        const int r = rows.AddRow();
        rows.SetCell(r, 0, t);
        rows.SetCell(r, 4, "x" + t);
    }
    for (int r = 1; r <= rows.RowCount(); ++r) {
        const std::string& t = texts[static_cast<std::size_t>(r - 1)];
        EXPECT_EQ(rows.Cell(r, 0), t);
        EXPECT_EQ(rows.Cell(r, 4), "x" + t);
        int x = -1, y = -1, px = -1, py = -1;
        const bool parsed = ParseCell(t, px, py);
        EXPECT_EQ(rows.CellPixel(r, 0, x, y), parsed) << t;
        if (parsed) EXPECT_EQ(std::pair(x, y), std::pair(px, py)) << t;
        EXPECT_TRUE(rows.RowIs(r, rows.RowAt(r)));
    }
    int x = 0, y = 0;
    EXPECT_FALSE(rows.CellPixel(99, 0, x, y));
    EXPECT_EQ(rows.Cell(1, 5), "") << "a column out of range reads as empty";

    // Rows go, cells are overwritten both ways, new odd texts come: the others stay.
    rows.DeleteRow(6);  // "bad"
    rows.SetCell(1, 0, "odd");
    rows.SetCell(5, 0, "0001 0002");  // "-5 3" becomes plain
    rows.SetCell(rows.AddRow(), 1, "new one");
    rows.SetCell(rows.RowCount(), 2, "another");
    EXPECT_EQ(rows.Cell(1, 0), "odd");
    EXPECT_EQ(rows.Cell(4, 0), "12345 0007");
    EXPECT_EQ(rows.Cell(5, 0), "0001 0002");
    EXPECT_EQ(rows.Cell(6, 0), "0123  0456");
    EXPECT_EQ(rows.Cell(6, 4), "x0123  0456");
    EXPECT_EQ(rows.Cell(rows.RowCount(), 1), "new one");
    EXPECT_EQ(rows.Cell(rows.RowCount(), 2), "another");

    // A copy keeps its own texts.
    TPointRows copy = rows;
    rows.SetCell(4, 0, "changed");
    EXPECT_EQ(copy.Cell(4, 0), "12345 0007");
    EXPECT_FALSE(copy.RowIs(4, rows.RowAt(4)));

    // Stored, a text set into a cell splits at its first blank.
    TCurve curve;
    copy.StoreInto(curve);
    EXPECT_EQ(curve.Points[1].P, (TPnt{"odd", ""}));
    EXPECT_EQ(curve.Points[4].P, (TPnt{"12345", "0007"}));
    EXPECT_EQ(curve.Points[6].P, (TPnt{"0123", " 0456"}));
    EXPECT_EQ(curve.Points[6].ErrY[2], (TPnt{"x0123", " 0456"}));
}

// A curve with texts that are not four digits (another program's file, a hand edit),
// blanks inside a coordinate included, loads into the rows and stores back to the same
// points, in every list.
TEST(PointRows, OddPointTextsLoadAndStoreBackUnchanged)
{
    const std::vector<TPnt> texts = {{"0010", "0020"}, {"12345", "0007"}, {"7", "-3"},   {" 12", "0040"},
                                     {"0050", "abc"},  {"0060", ""},      {"", "0070"}, {}};
    for (TRowList list : {TRowList::Points, TRowList::MinMax, TRowList::Unsym}) {
        TPointRows shape(list);
        TCurve curve;
        curve.PointCount = static_cast<int>(texts.size()) + 1;  // the last point never written
        for (std::size_t i = 0; i < texts.size(); ++i) {
            TCrvPnt p;
            for (int c = 0; c < shape.ColumnCount(); ++c) SlotOf(p, shape.SlotOfColumn(c)) = texts[(i + c) % texts.size()];
            curve.Points[static_cast<int>(i) + 1] = p;
        }
        // A point beyond the rows that the store must drop, with its odd text.
        curve.Points[20].P = {"99999", "1"};

        TPointRows rows(list);
        rows.LoadFrom(curve);
        ASSERT_EQ(rows.RowCount(), curve.PointCount);
        for (int i = 1; i <= rows.RowCount(); ++i) {
            const TCrvPnt p = curve.Points[i];
            for (int c = 0; c < rows.ColumnCount(); ++c) EXPECT_EQ(rows.Cell(i, c), CellText(SlotOf(p, rows.SlotOfColumn(c))));
        }

        // Every row written again with the texts it holds, as an undo step does.
        for (int i = 1; i <= rows.RowCount(); ++i) rows.SetRow(i, rows.RowAt(i));

        TCurve back;
        back.PointCount = 25;
        back.Points[25].ErrY[2] = {"long text", "1"};
        rows.StoreInto(back);
        ASSERT_EQ(back.PointCount, curve.PointCount);
        for (int i = 1; i <= curve.PointCount; ++i) {
            const TCrvPnt was = curve.Points[i], now = back.Points[i];
            for (int c = 0; c < rows.ColumnCount(); ++c) {
                const TPnt& p = SlotOf(was, rows.SlotOfColumn(c));
                // An incomplete point shows as an empty cell and is stored empty.
                EXPECT_EQ(SlotOf(now, rows.SlotOfColumn(c)), p.Complete() ? p : TPnt{}) << "point " << i << " column " << c;
            }
        }
        EXPECT_EQ(back.Points[25], TCrvPnt{}) << "a point beyond the rows is gone with its texts";
    }
}

// The order of the sort against the rule written out plainly, on many rows with equal
// keys, unreadable and far-apart first cells.
TEST(PointRows, SortKeepsEqualRowsInOrderOnLargeAndWideLists)
{
    for (const bool wide : {false, true}) {
        TPointRows rows(TRowList::Points);
        std::vector<std::pair<long long, std::string>> expected;  // key, second cell
        for (int i = 0; i < 5000; ++i) {
            const int x = (i * 7919) % 61;
            std::string first = wide && i % 5 == 0 ? std::to_string(x * 40000000LL - 1200000000) + " 1" : CellText(x, 1);
            if (i % 97 == 0) first = "bad";
            const int r = rows.AddRow();
            rows.SetCell(r, 0, first);
            rows.SetCell(r, 1, CellText(i, 0));
            int kx = 0, ky = 0;
            const bool ok = ParseCell(first, kx, ky);
            expected.emplace_back(ok ? kx : (1LL << 40), CellText(i, 0));
        }
        rows.Selected = rows.Highlighted = 3;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        rows.Sort();
        ASSERT_EQ(rows.RowCount(), 5000);
        for (int r = 1; r <= rows.RowCount(); ++r)
            ASSERT_EQ(rows.Cell(r, 1), expected[static_cast<std::size_t>(r - 1)].second) << "row " << r;
        EXPECT_EQ(rows.Selected, 0);
        EXPECT_EQ(rows.Highlighted, 0);
    }
}

TEST(PointRows, InsertRowMovesTheRowsBehindWithTheHighlight)
{
    TPointRows rows(TRowList::MinMax);
    for (int i = 1; i <= 3; ++i) rows.SetCell(rows.AddRow(), 0, CellText(i, i));
    rows.Highlighted = 2;
    EXPECT_EQ(rows.InsertRow(2), 2);
    EXPECT_EQ(rows.Selected, 2);
    EXPECT_EQ(rows.Highlighted, 3);
    EXPECT_TRUE(rows.RowIs(2, {"", ""}));
    rows.SetRow(2, {"0009 0009"});  // fewer cells than columns: the rest stay
    EXPECT_EQ(rows.RowAt(2), (TPointRows::Row{"0009 0009", ""}));
    EXPECT_EQ(rows.Cell(3, 0), "0002 0002");
    EXPECT_EQ(rows.InsertRow(99), 5) << "beyond the end: at the end";

    TPointRows full(TRowList::Points);
    for (int i = 0; i < TCurve::MaxPoints; ++i) full.AddRow();
    EXPECT_EQ(full.InsertRow(1), 0);
    EXPECT_EQ(full.RowCount(), TCurve::MaxPoints);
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
