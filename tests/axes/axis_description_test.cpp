/*
 * Checks the tick table of an axis description: sorting the rows by value, resetting a slot for a
 * new axis, and keeping the row count within the 30 slots. The helpers turn value texts into rows
 * and back, so that the sort cases can be written as plain lists of texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "axes/ax_discr.h"
#include "axes/tick_order.h"

namespace tracely {
namespace {

std::vector<std::string> Values(const std::vector<TAxPnt>& rows)
{
    std::vector<std::string> v;
    for (const TAxPnt& r : rows) v.push_back(r.Value);
    return v;
}

std::vector<TAxPnt> RowsOf(const std::vector<std::string>& values)
{
    std::vector<TAxPnt> rows;
    // X counts up from 100 in input order, so a row can still be recognised after sorting.
    int x = 100;
    for (const std::string& v : values) rows.push_back({std::to_string(x++), "0400", v});
    return rows;
}

TEST(TickOrder, SortsByNumberNotByText)
{
    const struct {
        std::vector<std::string> in, out;
    } cases[] = {
        {{"10", "9", "100", "-1"}, {"-1", "9", "10", "100"}},
        {{"1.5E+03", "200", "0.5"}, {"0.5", "200", "1.5E+03"}},
        // Equal numbers keep their order (the X column shows which row is which).
        {{"5.0", "1", "5"}, {"1", "5.0", "5"}},
        // Values equal as 32-bit floats compare equal.
        {{"0.100000001", "0.1"}, {"0.100000001", "0.1"}},
        // A text that does not convert stays in place; the numbers beside it are sorted.
        {{"3", "1", "n/a", "9", "7"}, {"1", "3", "n/a", "7", "9"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        std::vector<TAxPnt> rows = RowsOf(c.in);
        SortTickRows(rows);
        EXPECT_EQ(Values(rows), c.out);
    }
    // The rows move whole.
    std::vector<TAxPnt> rows = RowsOf({"2", "1"});
    SortTickRows(rows);
    // Value "1" came second and so had X 101; it must bring that X along to the front.
    EXPECT_EQ(rows[0], (TAxPnt{"101", "0400", "1"}));
}

TEST(AxisDescription, NewAxisIsClearedNamedLimeAndNotInUse)
{
    // Gives the fields values that differ from those of a new axis, so a field that InitAsNew
    // leaves alone shows up.
    TAxDiscr y;
    y.IsX = false;
    y.Color = 0xFFFF00;
    y.Name = "old";
    y.InUse = true;
    y.AddTick({"0100", "0200", "1"});
    y.TickInc = "5";
    y.Quant = 2.0f;
    y.InitAsNew(3);
    EXPECT_EQ(y.Name, "Y Axis 3");
    EXPECT_EQ(y.Color, 0x00FF00);
    EXPECT_FALSE(y.InUse);
    EXPECT_FALSE(y.IsX);
    EXPECT_EQ(y.TickCount, 0);
    // Slots count from 1, so this is where the tick added above was.
    EXPECT_EQ(y.Ticks[1], TAxPnt{});
    EXPECT_EQ(y.TickInc, "1");
    EXPECT_EQ(y.Quant, 0.0f);
    EXPECT_EQ(NewAxisName(true, 12), "X Axis 12");
}

TEST(AxisDescription, DamagedTickCountNeverReadsPastTheTable)
{
    TAxDiscr a;
    a.AddTick({"0100", "0400", "1"});
    // Counts outside 0 to 30 are limited when read: 1000 gives 30 and -5 gives 0. SortTicks then
    // also stores the limited count.
    a.TickCount = 1000;
    EXPECT_EQ(a.UsedTickCount(), 30);
    EXPECT_EQ(a.TickRows().size(), 30u);
    a.TickCount = -5;
    EXPECT_EQ(a.UsedTickCount(), 0);
    EXPECT_TRUE(a.TickRows().empty());
    a.SortTicks();
    EXPECT_EQ(a.TickCount, 0);
}

TEST(AxisDescription, SettingRowsEmptiesTheSlotsAboveTheCount)
{
    TAxDiscr a;
    a.SetTickRows(RowsOf({"1", "2", "3"}));
    a.SetTickRows(RowsOf({"7"}));
    EXPECT_EQ(a.TickCount, 1);
    EXPECT_EQ(a.Ticks[2], TAxPnt{});
    // 31 rows are one too many; the count stops at 30.
    a.SetTickRows(RowsOf(std::vector<std::string>(31, "1")));
    EXPECT_EQ(a.TickCount, 30);
}

}  // namespace
}  // namespace tracely
