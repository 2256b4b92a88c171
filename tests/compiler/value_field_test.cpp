// The 11-character value field of the EXF file, at every change of its form.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "tabulor/value_field.h"

namespace {

TEST(ValueField, FormsAndRoundingBoundaries) {
    const struct {
        double value;
        const char* field;
    } cases[] = {
        {1.5, " 1.5000    "},       {-1.5, "-1.5000    "},      {0.25, "0.25000    "},
        {-0.25, "-.25000    "},     {12345.6, " 12346.    "},   {0.0012345, "0.12345E-02"},
        {123456, "0.12346E+06"},    {-0.0012345, "-.12345E-02"}, {0.099999, "0.99999E-01"},
        {0.0999996, "0.10000    "}, {0.1, "0.10000    "},      {-0.1, "-.10000    "},
        {99999.4, " 99999.    "},   {99999.6, "0.10000E+06"},   {-99999.4, "-99999.    "},
        {-99999.6, "-.10000E+06"},  {9.99996, " 10.000    "},   {12.345, " 12.345    "},
        {-123.456, "-123.46    "},  {1234.5, " 1234.5    "},   {0, " 0.0000    "},
        {-0.0, " 0.0000    "},      {1e-100, "0.10000E-99"},    {9.9999e98, "0.99999E+99"},
    };
    for (const auto& c : cases) EXPECT_EQ(tabulor::ValueField(c.value), c.field) << c.value;
}

TEST(ValueField, ValuesThatCannotBeShownAreRefused) {
    char field[11];
    for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::nan(""), 1e100, -2e120, 1e-101, 5e-300}) {
        EXPECT_FALSE(tabulor::FormatValueField(v, field)) << v;
        EXPECT_FALSE(tabulor::InFieldRange(v)) << v;
    }
    // Everything the cheap range test lets through can be written.
    for (double v : {9.99989e98, -9.99989e98, 1e-100, -1e-100, 3.7, 0.0}) {
        EXPECT_TRUE(tabulor::InFieldRange(v)) << v;
        EXPECT_TRUE(tabulor::FormatValueField(v, field)) << v;
    }
}

// The field rounds through the value's shortest decimal; the library's exact conversion
// must give the same field everywhere, at the ties of the fifth digit above all.
TEST(ValueField, RoundingAgreesWithTheLibrarysExactConversion) {
    std::mt19937_64 rng(42);
    std::vector<double> values;
    for (int i = 0; i < 300000; ++i) {
        values.push_back(std::bit_cast<double>(rng()));
        const std::uint64_t biased = 1023 - 340 + rng() % 680;  // about 1e-102 to 1e102
        values.push_back(std::bit_cast<double>((rng() & ((std::uint64_t(1) << 52) - 1)) | biased << 52));
        // a fifth-digit tie ddddd.5 at some magnitude, as near as a double comes, and its neighbours
        const double tie = (10000 + static_cast<double>(rng() % 90000) + 0.5) * std::pow(10.0, int(rng() % 40) - 24);
        values.insert(values.end(), {tie, -tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300)});
    }
    for (double v : {1.00005, 2.00005, 0.123455, 12345.5, 99999.5, 9.99995, 0.999995}) values.push_back(v);
    int bad = 0;
    for (double v : values) {
        char fast[11], exact[11];
        const bool a = tabulor::FormatValueField(v, fast), b = tabulor::FormatValueFieldExact(v, exact);
        if (a == b && (!a || std::memcmp(fast, exact, 11) == 0)) continue;
        if (++bad <= 5) {
            ADD_FAILURE() << std::hexfloat << v << ": [" << std::string(fast, a ? 11 : 0) << "] instead of ["
                          << std::string(exact, b ? 11 : 0) << "]";
        }
    }
    EXPECT_EQ(bad, 0);
}

}  // namespace
