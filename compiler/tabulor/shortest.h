// The shortest decimal text that reads back as exactly the same double, as std::to_chars
// writes it (fixed or scientific form, whichever is shorter, fixed on a tie), found
// without the library's general machinery: the DGN file holds four such numbers for every
// point, and writing them is the compiler's largest cost. No locale, no allocation.
#pragma once

#include <cstdint>

namespace tabulor {

// digits x 10^exponent, digits without trailing zeros; count digits, 1 to 17. Small
// enough to be returned in registers.
struct Decimal {
    std::uint64_t digits = 0;
    std::int32_t exponent = 0;  // of the last digit
    std::int16_t count = 0;     // 0: not found (the value is outside the fast range)
    bool negative = false;
};

// The shortest decimal of v that reads back as v, the one nearest v among those of that
// length (ties to an even last digit), for 2^-126 <= |v| < 2^53; count 0 otherwise
// (zero, tiny, huge, not finite).
Decimal ShortestDecimal(double v);

// Room WriteShortest needs at out: the text is at most 24 characters, and the digits are
// moved in copies of fixed size.
inline constexpr int kShortestRoom = 64;

// Writes v as std::to_chars(out, out + kShortestRoom, v) does and returns the end of the
// text. d is v's ShortestDecimal, or count 0 to have the library write it.
char* WriteShortest(char* out, double v, Decimal d);
char* WriteShortest(char* out, double v);

}  // namespace tabulor
