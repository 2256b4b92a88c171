#include "tabulor/value_field.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace tabulor {

bool FormatValueField(double v, char* out) {
    if (!std::isfinite(v)) return false;
    std::memset(out, ' ', kFieldWidth);
    if (v == 0) {
        std::memcpy(out, " 0.0000", 7);
        return true;
    }
    const bool negative = v < 0;
    // d.dddde+XX: the magnitude rounded to 5 significant digits, correctly rounded.
    char sci[32];
    auto res = std::to_chars(sci, sci + sizeof sci, std::fabs(v), std::chars_format::scientific, 4);
    if (res.ec != std::errc()) return false;
    const char digits[5] = {sci[0], sci[2], sci[3], sci[4], sci[5]};
    int e10 = 0;
    std::from_chars(sci + 8, res.ptr, e10);  // "d.dddde+XX": sign at 7, digits from 8
    if (sci[7] == '-') e10 = -e10;
    if (e10 >= -1 && e10 <= 4) {
        // Fixed notation: 4 - e10 digits after the point, right-justified in 7 characters.
        char fixed[8];
        int n = 0;
        if (negative) fixed[n++] = '-';
        if (e10 == -1) {
            if (!negative) fixed[n++] = '0';
            fixed[n++] = '.';
            for (char d : digits) fixed[n++] = d;
        } else {
            for (int i = 0; i < 5; ++i) {
                fixed[n++] = digits[i];
                if (i == e10) fixed[n++] = '.';
            }
        }
        std::memcpy(out + (7 - n), fixed, static_cast<std::size_t>(n));
        return true;
    }
    const int exponent = e10 + 1;  // of the mantissa 0.ddddd
    if (exponent > 99 || exponent < -99) return false;
    char* p = out;
    if (negative) {
        *p++ = '-';
    } else {
        *p++ = '0';
    }
    *p++ = '.';
    for (char d : digits) *p++ = d;
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    const int ae = exponent < 0 ? -exponent : exponent;
    *p++ = static_cast<char>('0' + ae / 10);
    *p++ = static_cast<char>('0' + ae % 10);
    return true;
}

bool FitsValueField(double v) {
    char field[kFieldWidth];
    return FormatValueField(v, field);
}

std::string ValueField(double v) {
    char field[kFieldWidth];
    if (!FormatValueField(v, field)) return std::string(kFieldWidth, '*');
    return std::string(field, kFieldWidth);
}

}  // namespace tabulor
