// The DGN file's numbers: the shortest text that reads back exactly, written without the
// library's general conversion, must be the library's text for every double.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tabulor/shortest.h"

namespace {

std::string Ours(double v) {
    char text[tabulor::kShortestRoom];
    return std::string(text, tabulor::WriteShortest(text, v));
}

std::string Library(double v) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

// Counts the values written differently and shows the first few.
int Mismatches(const std::vector<double>& values) {
    int bad = 0;
    for (double v : values) {
        if (Ours(v) == Library(v)) continue;
        if (++bad <= 5) ADD_FAILURE() << std::hexfloat << v << ": " << Ours(v) << " instead of " << Library(v);
    }
    return bad;
}

TEST(ShortestNumbers, EveryKindOfDoubleIsWrittenAsTheLibraryWritesIt) {
    std::vector<double> v = {0.0, -0.0, 1.0, -1.0, 0.1, 0.2, 0.3, 1e-5, 1e-4, 1e-3, 123456.0, 0.5, 2.5e-7,
                             9007199254740991.0, 9007199254740992.0, 4503599627370496.5, 1e15, 1e16, 1e22,
                             std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max(), std::numeric_limits<double>::epsilon(),
                             2.497803053607073, 0.0010975603145273744, -0.0042783203087423715};
    for (int e = -1074; e <= 1023; ++e) {  // powers of two: the lower neighbour is nearer
        const double p = std::ldexp(1.0, e);
        v.insert(v.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 1e308), -p});
    }
    for (int i = 0; i < 20000; ++i) {  // whole numbers, short decimals, fractions with many digits
        v.insert(v.end(), {double(i), i / 1000.0, i * 1e-7, i / 7.0, i * 1e10, -i / 3.0});
    }
    EXPECT_EQ(Mismatches(v), 0);
}

TEST(ShortestNumbers, RandomDoublesOfEveryMagnitudeAreWrittenAsTheLibraryWritesThem) {
    std::mt19937_64 rng(20130801);
    std::vector<double> v;
    for (int i = 0; i < 400000; ++i) {
        v.push_back(std::bit_cast<double>(rng()));  // any bit pattern
        // and the magnitudes the compiler meets, 2^-140 to 2^60
        const std::uint64_t biased = 1023 - 140 + rng() % 200;
        v.push_back(std::bit_cast<double>((rng() & ((std::uint64_t(1) << 52) - 1)) | biased << 52 |
                                          (rng() & 1) << 63));
    }
    EXPECT_EQ(Mismatches(v), 0);
}

}  // namespace
