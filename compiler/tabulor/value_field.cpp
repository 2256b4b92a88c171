#include "tabulor/value_field.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace tabulor {

namespace {

// Field codes: bits 0-16 the five digits (10000..99999; 0 for zero), bits 17-24 the
// exponent of the first digit + 128, bit 25 the sign.
constexpr int kExponentShift = 17;
constexpr int kExponentBias = 128;
constexpr FieldCode kNegativeBit = FieldCode(1) << 25;

FieldCode Code(bool negative, std::uint32_t digits, int e10) {
    // The mantissa form shows exponents -99..99 (of the mantissa 0.ddddd, one above e10).
    if (e10 + 1 > 99 || e10 + 1 < -99) return kUnshowableField;
    return digits | static_cast<FieldCode>(e10 + kExponentBias) << kExponentShift | (negative ? kNegativeBit : 0);
}

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

constexpr std::uint64_t kPow10[] = {1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull,
                                    10000000ull, 100000000ull, 1000000000ull, 10000000000ull,
                                    100000000000ull, 1000000000000ull, 10000000000000ull,
                                    100000000000000ull, 1000000000000000ull, 10000000000000000ull,
                                    100000000000000000ull};

// The value rounded to 5 significant digits by the library's correctly rounded conversion.
FieldCode ExactCode(double v) {
    if (!std::isfinite(v)) return kUnshowableField;
    if (v == 0) return kZeroField;
    char sci[32];  // d.dddde+XX
    auto res = std::to_chars(sci, sci + sizeof sci, std::fabs(v), std::chars_format::scientific, 4);
    if (res.ec != std::errc()) return kUnshowableField;
    std::uint32_t digits = 0;
    for (int i : {0, 2, 3, 4, 5}) digits = digits * 10 + static_cast<std::uint32_t>(sci[i] - '0');
    int e10 = 0;
    std::from_chars(sci + 8, res.ptr, e10);  // sign at 7, digits from 8
    if (sci[7] == '-') e10 = -e10;
    return Code(v < 0, digits, e10);
}

}  // namespace

FieldCode FieldCodeOf(double v, const Decimal& d) {
    if (v == 0) return kZeroField;
    if (d.count == 0) return ExactCode(v);
    // The shortest decimal s of v rounds to 5 digits as v does, unless it is a tie
    // itself (6 digits ending in 5): a tie point between s and v would be a decimal of
    // at most 6 digits nearer v than s, or shorter than s, inside v's rounding interval.
    const int n = d.count;
    int e10 = d.exponent + n - 1;
    // The digits moved to the top of 17 places, so that the first six are a division by
    // a constant.
    const std::uint64_t six = d.digits * kPow10[17 - n] / 100000000000ull;
    const unsigned sixth = static_cast<unsigned>(six % 10);
    if (n == 6 && sixth == 5) return ExactCode(v);
    std::uint64_t five = six / 10 + (n > 5 && sixth >= 5 ? 1 : 0);
    if (five == 100000) {
        five = 10000;
        ++e10;
    }
    return Code(d.negative, static_cast<std::uint32_t>(five), e10);
}

FieldCode FieldCodeOf(double v) {
    if (v == 0) return kZeroField;
    return FieldCodeOf(v, ShortestDecimal(v));
}

void PutField(FieldCode code, char* out) {
    std::memset(out, ' ', kFieldWidth);
    if (code == kZeroField) {
        std::memcpy(out, " 0.0000", 7);
        return;
    }
    const bool negative = (code & kNegativeBit) != 0;
    const int e10 = static_cast<int>((code >> kExponentShift) & 0xFF) - kExponentBias;
    const std::uint32_t v = code & 0x1FFFF;
    const std::uint32_t low = v % 10000;
    char digits[5] = {static_cast<char>('0' + v / 10000), kPairs[2 * (low / 100)], kPairs[2 * (low / 100) + 1],
                      kPairs[2 * (low % 100)], kPairs[2 * (low % 100) + 1]};
    if (e10 >= -1 && e10 <= 4) {
        // Fixed notation: 4 - e10 digits after the point, right-justified in 7 characters:
        // "0.ddddd" or "-.ddddd" below 1, else the 5 digits with the point and a sign or
        // a blank in front.
        char* p = out;
        if (e10 == -1) {
            *p++ = negative ? '-' : '0';
            *p++ = '.';
            for (char c : digits) *p++ = c;
            return;
        }
        if (negative) *p = '-';
        ++p;
        for (int i = 0; i < 5; ++i) {
            *p++ = digits[i];
            if (i == e10) *p++ = '.';
        }
        return;
    }
    const int exponent = e10 + 1;  // of the mantissa 0.ddddd
    char* p = out;
    *p++ = negative ? '-' : '0';
    *p++ = '.';
    for (char c : digits) *p++ = c;
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    const int ae = exponent < 0 ? -exponent : exponent;
    *p++ = static_cast<char>('0' + ae / 10);
    *p++ = static_cast<char>('0' + ae % 10);
}

bool FormatValueField(double v, char* out) {
    if (!std::isfinite(v)) return false;
    const FieldCode code = FieldCodeOf(v);
    if (code == kUnshowableField) return false;
    PutField(code, out);
    return true;
}

bool FormatValueFieldExact(double v, char* out) {
    const FieldCode code = ExactCode(v);
    if (code == kUnshowableField) return false;
    PutField(code, out);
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
