#include <gtest/gtest.h>

#include "model/work.h"

namespace tracely {
namespace {

TEST(Work, FreshWorkIsEmpty)
{
    TGrphWork w;
    EXPECT_EQ(w.ImageSource, -1);
    EXPECT_TRUE(w.NoPoints());
    EXPECT_TRUE(w.NothingDigitized());
    EXPECT_EQ(w.XAxes[1].Color, 0x00FF00);
    EXPECT_EQ(w.YAxes[50].Color, 0xFFFF00);
    EXPECT_FALSE(w.YAxes[50].IsX);
    EXPECT_EQ(w.Curves[1].Color, 0x00FFFF);
}

}  // namespace
}  // namespace tracely
