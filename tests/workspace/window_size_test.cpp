// The stored size of the main window follows its leaving and entering the maximized
// state.
#include <gtest/gtest.h>

#include "workspace/window_size.h"

namespace tracely {
namespace {

TEST(WindowSize, MaximizingStoresTheSizeAndLeavingItRestoresTheStoredSize)
{
    TSettings s;  // 1055 x 675, not maximized
    EXPECT_FALSE(TrackWindowSize(s, false, QSize(900, 600)));  // a plain resize changes nothing stored
    EXPECT_EQ(s.MainWidth, 1055);

    EXPECT_FALSE(TrackWindowSize(s, true, QSize(1600, 1000)));
    EXPECT_TRUE(s.MainMaximized);
    EXPECT_EQ(QSize(s.MainWidth, s.MainHeight), QSize(1600, 1000));

    std::optional<QSize> restore = TrackWindowSize(s, false, QSize(800, 500));
    ASSERT_TRUE(restore);
    EXPECT_EQ(*restore, QSize(1600, 1000));
    EXPECT_FALSE(s.MainMaximized);
}

}  // namespace
}  // namespace tracely
