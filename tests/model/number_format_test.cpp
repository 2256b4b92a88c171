/*
 * Checks the texts FormatNumber makes of numbers. Two helpers build the sets for the fixed and the
 * exponent form, and tables pair a set and a value with the expected text. Further tests cover the
 * decimal point in the fixed form and sets or values outside the useful range.
 */
#include <gtest/gtest.h>

#include "model/number_format.h"

#include <limits>

namespace tracely {
namespace {

PrecisionSet fixedSet(int decimal, bool eraseZero)
{
    PrecisionSet s;
    s.Decimal = decimal;
    s.EraseZero = eraseZero;
    return s;
}

PrecisionSet expSet(int mean, int digitAfterE, bool eraseZero)
{
    // Mean is the number of digits in the mantissa: 6 turns 1234.5 into 1.23450E+03, and erasing
    // zeros makes that 1.2345E+03.
    PrecisionSet s;
    s.ExpForm = true;
    s.Mean = mean;
    s.DigitAfterE = digitAfterE;
    s.EraseZeroExp = eraseZero;
    return s;
}

struct Case {
    PrecisionSet set;
    double x;
    const char* text;
};

TEST(FormatNumber, FixedAndExponentForms)
{
    // Halves round away from zero: -0.125 is exact in binary and gives -0.13 with two decimals.
    // Erasing zeros stops at the point, so 9.996 becomes 10.00 and then "10.". Eleven significant
    // digits of 123456.789012345 leave five decimals, and three zeros fill up the eight asked for.
    const Case cases[] = {
        // the examples of the default sets
        {fixedSet(5, true), 1.5, "1.5"},
        {fixedSet(5, true), 2, "2."},
        {fixedSet(5, true), 0, "0."},
        {expSet(6, 2, true), 1234.5, "1.2345E+03"},
        {expSet(6, 2, true), -0.00012, "-1.2E-04"},
        // shortened to 11 characters, sign included; nothing to erase
        {expSet(10, 2, true), -123456.789, "-1.2346E+05"},
        {expSet(10, 2, false), -123456.789, "-1.2346E+05"},
        // fixed form without erasing, rounding, carry, negative, no decimals
        {fixedSet(3, false), 2, "2.000"},
        {fixedSet(3, false), 0, "0.000"},
        {fixedSet(2, true), 9.996, "10."},
        {fixedSet(2, false), -0.125, "-0.13"},
        {fixedSet(2, false), 0.006, "0.01"},
        {fixedSet(2, false), 0.0001, "0.00"},
        {fixedSet(0, true), 100, "100."},
        {fixedSet(0, false), 12.7, "13."},
        // at most 11 significant digits, the rest padded
        {fixedSet(8, false), 123456.789012345, "123456.78901000"},
        {fixedSet(2, true), 1.5e15, "1.5000000000E+15"},
        // exponent form: zeros kept, more exponent digits, zero
        {expSet(6, 2, false), 1234.5, "1.23450E+03"},
        {expSet(3, 3, true), 0.5, "5.E-001"},
        {expSet(4, 2, false), 0, "0.000E+00"},
        {expSet(6, 2, true), 1e100, "1.E+100"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.set, c.x), c.text) << c.x;
}

TEST(FormatNumber, FixedFormAlwaysHoldsAPoint)
{
    for (int decimal : {0, 1, 5})
        for (double x : {0.0, 1.0, -7.0, 1e10, 12345678901.0, 0.4})
            EXPECT_NE(FormatNumber(fixedSet(decimal, true), x).find('.'), std::string::npos) << decimal << " " << x;
}

TEST(FormatNumber, OutOfRangeSetsAndValuesDoNotBreakIt)
{
    EXPECT_EQ(FormatNumber(expSet(0, -3, false), 5), "5.E+0");  // at least one digit, no padding
    // 40 mantissa and 99 exponent digits are asked for, yet the text must still fit into 11
    // characters.
    EXPECT_LE(FormatNumber(expSet(40, 99, true), 5).size(), 11u);
    EXPECT_EQ(FormatNumber(fixedSet(-4, true), 3.2), "3.");
    EXPECT_EQ(FormatNumber(fixedSet(5, true), std::numeric_limits<double>::infinity()), "INF");
}

}  // namespace
}  // namespace tracely
