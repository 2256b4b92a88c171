/*
 * Tests how a number typed as text is read into a 32-bit float while its notation is remembered,
 * and how values are written back in that notation. ParseValue fills Style, Decimals and
 * ExpDigits, and FormatValue reads the same three, so one TNumberStyle carries the look of the
 * text from one to the other. Text that does not convert must change neither the style nor the
 * number.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "axes/number_style.h"

namespace tracely {
namespace {

struct ParseCase {
    const char* text;
    float number;
    // Style 0 is a whole number, 1 has a decimal point, 2 has an exponent. expDigits counts the
    // characters after the E with the sign: "E+03" gives 3, "e3" gives 1.
    int style, decimals, expDigits;
};

TEST(NumberStyle, ParseValueRemembersTheStyleOfTheText)
{
    const ParseCase cases[] = {
        {"10", 10.0f, 0, 0, 0},
        {"-3", -3.0f, 0, 0, 0},
        {"2.50", 2.5f, 1, 2, 0},
        {"1.", 1.0f, 1, 0, 0},
        {".5", 0.5f, 1, 1, 0},
        {"1.5E+03", 1500.0f, 2, 1, 3},
        {"1.25e3", 1250.0f, 2, 2, 1},
        {"1E5", 1e5f, 2, 1, 1},  // a missing point counts as position 0
        {"-2.0E-2", -0.02f, 2, 1, 2},
        {" 7.25 ", 7.25f, 1, 2, 0},  // blanks around the text are ignored
        {"0.1", 0.1f, 1, 1, 0},      // held as the nearest 32-bit float
    };
    for (const ParseCase& c : cases) {
        TNumberStyle s;
        // No case expects -1, so a number that was never written would show.
        float x = -1.0f;
        ASSERT_TRUE(s.ParseValue(c.text, x)) << c.text;
        EXPECT_EQ(x, c.number) << c.text;
        EXPECT_EQ(s.Style, c.style) << c.text;
        EXPECT_EQ(s.Decimals, c.decimals) << c.text;
        EXPECT_EQ(s.ExpDigits, c.expDigits) << c.text;
    }
}

TEST(NumberStyle, TextThatDoesNotConvertLeavesStyleAndNumberAlone)
{
    for (const char* text : {"", " ", "abc", "1,5", "1.5.2", "1E", "E5", "+", "-.", "inf", "nan", "0x10",
                             "1e39", "1.5 2", "5%"}) {
        TNumberStyle s;
        float x = 42.0f;
        // Sets style 1 with three decimals first. From a fresh object, a reset to the defaults
        // would go unnoticed.
        ASSERT_TRUE(s.ParseValue("1.250", x));
        const TNumberStyle before = s;
        x = 42.0f;
        EXPECT_FALSE(s.ParseValue(text, x)) << '"' << text << '"';
        EXPECT_EQ(x, 42.0f) << text;
        EXPECT_EQ(s, before) << text;
    }
}

TEST(NumberStyle, ParsingIgnoresTheUserLocale)
{
    // A locale with a decimal comma must not make "2.5" fail or "2,5" succeed.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the string behind the returned pointer.
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale installed";
    TNumberStyle s;
    float x = 0.0f;
    EXPECT_TRUE(s.ParseValue("2.5", x));
    EXPECT_EQ(x, 2.5f);
    EXPECT_FALSE(s.ParseValue("2,5", x));
    EXPECT_EQ(s.FormatValue(2.5), "2.5");
    // The locale belongs to the whole process, so it must be put back for the tests that follow.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

struct FormatCase {
    int style, decimals, expDigits;
    double x;
    const char* text;
};

TEST(NumberStyle, FormatValueWritesInTheRememberedStyle)
{
    const FormatCase cases[] = {
        {0, 0, 0, 2.5, "2"},  // halves to the even neighbour
        {0, 0, 0, 3.5, "4"},
        {0, 0, 0, -2.5, "-2"},
        {0, 0, 0, -0.4, "0"},  // no "-0"
        {0, 0, 0, 1234567.0, "1234567"},
        {1, 2, 0, 5.0, "5.00"},
        {1, 3, 0, 1.0, "1.000"},
        {1, 0, 0, 7.0, "7"},
        {1, 1, 0, 0.1f, "0.1"},  // float noise stays below the 14 significant digits
        {1, 2, 0, -0.001, "0.00"},
        {1, 15, 0, 123.456, "123.456000000000000"},  // zeros beyond the 14 significant digits
        {1, 20, 0, 0.1f, "0.10000000149012000000"},
        {2, 2, 3, 1500.0, "1.50E+003"},  // exponent digits as typed, sign included
        {2, 2, 2, 1500.0, "1.50E+03"},
        {2, 1, 1, 0.02, "2.0E-2"},
        {2, 0, 2, 20000.0, "2E+04"},
        {2, 2, 9, 1500.0, "1.50E+0003"},  // at most 4 exponent digits
        {2, 1, 2, -0.0, "0.0E+00"},        // 0 x -2 in auto increment
    };
    for (const FormatCase& c : cases) {
        TNumberStyle s;
        // Set directly instead of parsed, which allows combinations such as nine exponent digits.
        s.Style = c.style;
        s.Decimals = c.decimals;
        s.ExpDigits = c.expDigits;
        EXPECT_EQ(s.FormatValue(c.x), c.text) << c.style << "/" << c.decimals << "/" << c.x;
    }
}

TEST(NumberStyle, FormatThenParseKeepsTheStyle)
{
    for (const char* text : {"12", "3.750", "1.50E+03", "4.5e-7"}) {
        TNumberStyle s;
        float x = 0.0f;
        ASSERT_TRUE(s.ParseValue(text, x));
        TNumberStyle again;
        float y = 0.0f;
        ASSERT_TRUE(again.ParseValue(s.FormatValue(x), y)) << text;
        EXPECT_EQ(again.Style, s.Style) << text;
        // ExpDigits is not compared, since it may grow: "1.50E+03" is remembered as 3 with its
        // sign, written as "E+003", and read again as 4.
        EXPECT_EQ(again.Decimals, s.Decimals) << text;
        EXPECT_EQ(y, x) << text;
    }
}

}  // namespace
}  // namespace tracely
