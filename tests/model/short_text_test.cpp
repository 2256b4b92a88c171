/*
 * Checks that the short string type keeps arbitrary bytes, including empty text and embedded NULs,
 * through construction, copy, move and assignment, and that it mixes with std::string and literals
 * in comparison and concatenation.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/short_text.h"

namespace tracely {
namespace {

// Texts on both sides of the inline limit, as a damaged or hand-made file may hold.
const std::vector<std::string> kTexts = {"", "0087", "123456", "1234567", "12345678901234",
                                         std::string(300, 'x'), std::string("a\0b", 3)};

TEST(ShortText, KeepsEveryTextByteForByteThroughCopyMoveAndAssignment)
{
    for (const std::string& s : kTexts) {
        TShortText t(s);
        EXPECT_EQ(t.size(), s.size());
        EXPECT_EQ(t, s);
        EXPECT_EQ(t.c_str()[t.size()], '\0');
        TShortText copy(t);
        TShortText moved(std::move(copy));
        EXPECT_EQ(moved, s);
        // A moved-from text must read as empty, a stronger promise than std::string gives.
        EXPECT_TRUE(copy.empty());
        for (const std::string& other : kTexts) {  // every size change, inline and heap
            TShortText u(other);
            u = t;
            EXPECT_EQ(u, s);
            // This puts the other text back, so that assign below again starts from that text's
            // length.
            u = TShortText(other);
            EXPECT_EQ(u, other);
            u.assign(s.data(), s.size());
            EXPECT_EQ(std::string(u), s);
        }
        // Self-assignment must not free or overwrite the bytes it is about to read.
        t = t;
        EXPECT_EQ(t, s);
    }
}

TEST(ShortText, ComparesAndConcatenatesLikeAString)
{
    TShortText x("0123");
    EXPECT_TRUE(x == "0123");
    EXPECT_TRUE(std::string("0123") == x);
    EXPECT_FALSE(x != TShortText("0123"));
    EXPECT_TRUE(x != "0124");
    EXPECT_EQ("     " + x + " " + TShortText("0456"), "     0123 0456");
    x.clear();
    EXPECT_TRUE(x.empty());
}

}  // namespace
}  // namespace tracely
