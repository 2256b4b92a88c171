// The packed points of a curve: handed out and written as the work's records, with the
// texts that are not four digits kept apart and exactly.
#include <gtest/gtest.h>

#include "curves/curve.h"

namespace tracely {
namespace {

TCrvPnt Marked(TPnt p, TPnt errX1 = {}, TPnt errX2 = {}, TPnt errY1 = {}, TPnt errY2 = {})
{
    TCrvPnt c;
    c.P = p;
    c.ErrX[1] = errX1;
    c.ErrX[2] = errX2;
    c.ErrY[1] = errY1;
    c.ErrY[2] = errY2;
    return c;
}

TEST(PointStore, PointsAreWrittenWholeOrFieldByFieldAndReadBackAsTheyWere)
{
    TCurve c;
    const TCrvPnt whole = Marked({"0100", "0200"}, {"0090", "0200"}, {"0110", "0200"}, {"87", ""}, {"10000", " 1"});
    c.Points[1] = whole;
    EXPECT_EQ(c.Points[1], whole);
    EXPECT_EQ(TCrvPnt(c.Points[1]), whole);

    c.Points[3].ErrY[2].Y = "0042";  // slot 2 comes into being, empty
    c.Points[3].P = {"0300", "0301"};
    EXPECT_EQ(c.Points.Allocated(), 3);
    EXPECT_EQ(c.Points[2], TCrvPnt{});
    EXPECT_EQ(c.Points[3], Marked({"0300", "0301"}, {}, {}, {}, {"", "0042"}));
    EXPECT_EQ(c.Points[3].P.X, "0300");
    EXPECT_TRUE(c.Points[3].P.Complete());
    EXPECT_FALSE(c.Points[3].ErrY[2].Complete());

    // An empty text written to a slot never written takes no memory.
    c.Points[40000].P = TPnt{};
    EXPECT_EQ(c.Points.Allocated(), 3);
    EXPECT_EQ(static_cast<const TCurve&>(c).Points[40000], TCrvPnt{});
    EXPECT_THROW(c.Points[40001], std::out_of_range);
    EXPECT_THROW(c.Points[1].ErrX[3], std::out_of_range);
}

// A side text belongs to its slot: overwritten, truncated away or copied with the curve,
// it goes or comes along, and never reappears in a later point.
TEST(PointStore, TextsThatAreNotFourDigitsFollowTheirSlot)
{
    TCurve c;
    c.Points[1] = Marked({"12", "-3"});
    c.Points[2] = Marked({"0001", std::string(40, 'y')});
    c.Points[1].P.X = "0012";
    EXPECT_EQ(c.Points[1].P, (TPnt{"0012", "-3"}));

    TCurve copy;
    copy.Assign(c);
    c.Points.Truncate(1);
    EXPECT_EQ(c.Points.Allocated(), 1);
    c.Points[2].P.X = "0005";
    EXPECT_EQ(c.Points[2], Marked({"0005", ""})) << "the long text went with the truncated slot";
    EXPECT_EQ(copy.Points[2].P.Y, std::string(40, 'y'));
    EXPECT_EQ(copy.Points[1].P.Y, "-3");

    copy.Clear();
    EXPECT_EQ(copy.Points.Allocated(), 0);
    copy.Points[1].P.X = "0001";
    EXPECT_EQ(copy.Points[1], Marked({"0001", ""}));
}

}  // namespace
}  // namespace tracely
