// Shortest round-trip decimals by the method of R. Giulietti ("The Schubfach way to render
// doubles"): the value's rounding interval is scaled by a power of ten kept to 126 bits,
// rounded to odd, and the one or two decimals of the right length inside it are compared.
#include "tabulor/shortest.h"

#include <bit>
#include <charconv>
#include <cstring>

namespace tabulor {

namespace {

constexpr int kFractionBits = 52;
constexpr std::uint64_t kHiddenBit = std::uint64_t(1) << kFractionBits;
constexpr std::uint64_t kMask63 = (std::uint64_t(1) << 63) - 1;
// Biased exponents of the fast range: 2^-126 <= |v| < 2^53.
constexpr int kLowestBiased = 1023 - 126;
constexpr int kHighestBiased = 1023 + 52;

// floor(e log10 2), floor(e log10 (3/4 2^e)) and floor(e log2 10), exact for |e| <= 1000.
constexpr int FloorLog10Pow2(int e) { return static_cast<int>((e * 661971961083LL) >> 41); }
constexpr int FloorLog10ThreeQuartersPow2(int e) { return static_cast<int>((e * 661971961083LL - 274743187321LL) >> 41); }
constexpr int FloorLog2Pow10(int e) { return static_cast<int>((e * 913124641741LL) >> 38); }

// g = floor(10^-k 2^-r) + 1 with r = FloorLog2Pow10(-k) - 125, a 126-bit upper
// approximation of 10^-k, kept as g = hi 2^63 + lo, for the k of the fast range.
struct Pow10Bits {
    std::uint64_t hi, lo;
};
constexpr int kLowestK = -56;
constexpr Pow10Bits kPow10Bits[] = {
    {0x4140c78940f6a24f, 0x6ffe3c439ea2486a}, {0x6867a5a867f103b2, 0x7ffd2d38fdd073dc},  // k = -56, -55
    {0x53861e2053273628, 0x6664242d97d9f64a}, {0x42d1b1b375b8f820, 0x51e9b68adfe191d5},
    {0x6ae91c5255f4c034, 0x1ca924116635b621}, {0x558749db77f70029, 0x63ba83411e915e81},
    {0x446c3b15f9926687, 0x6962029a7edab201}, {0x6d79f82328ea3da6, 0x0f03375d97c45001},
    {0x5794c6828721caeb, 0x259c2c4adfd04001}, {0x46109eced2816f22, 0x5149bd08b30d0001},
    {0x701a97b150cf1837, 0x3542c80deb480001}, {0x59aedfc10d7279c5, 0x7768a00b22a00001},
    {0x47bf19673df52e37, 0x79208008e8800001}, {0x72cb5bd86321e38c, 0x5b67334174000001},
    {0x5bd5e313828182d6, 0x7c528f6790000001}, {0x4977e8dc68679bdf, 0x16a872b940000001},
    {0x758ca7c70d7292fe, 0x5773eac200000001}, {0x5e0a1fd271287598, 0x45f6556800000001},
    {0x4b3b4ca85a86c47a, 0x04c5112000000001}, {0x785ee10d5da46d90, 0x07a1b50000000001},
    {0x604be73de4838ad9, 0x52e7c40000000001}, {0x4d0985cb1d3608ae, 0x0f1fd00000000001},
    {0x7b426fab61f00de3, 0x31cc800000000001}, {0x629b8c891b267182, 0x5b0a000000000001},
    {0x4ee2d6d415b85ace, 0x7c08000000000001}, {0x7e37be2022c0914b, 0x1340000000000001},
    {0x64f964e68233a76f, 0x2900000000000001}, {0x50c783eb9b5c85f2, 0x5400000000000001},
    {0x409f9cbc7c4a04c2, 0x1000000000000001}, {0x6765c793fa10079d, 0x0000000000000001},
    {0x52b7d2dcc80cd2e4, 0x0000000000000001}, {0x422ca8b0a00a4250, 0x0000000000000001},
    {0x69e10de76676d080, 0x0000000000000001}, {0x54b40b1f852bda00, 0x0000000000000001},
    {0x43c33c1937564800, 0x0000000000000001}, {0x6c6b935b8bbd4000, 0x0000000000000001},
    {0x56bc75e2d6310000, 0x0000000000000001}, {0x4563918244f40000, 0x0000000000000001},
    {0x6f05b59d3b200000, 0x0000000000000001}, {0x58d15e1762800000, 0x0000000000000001},
    {0x470de4df82000000, 0x0000000000000001}, {0x71afd498d0000000, 0x0000000000000001},
    {0x5af3107a40000000, 0x0000000000000001}, {0x48c2739500000000, 0x0000000000000001},
    {0x746a528800000000, 0x0000000000000001}, {0x5d21dba000000000, 0x0000000000000001},
    {0x4a817c8000000000, 0x0000000000000001}, {0x7735940000000000, 0x0000000000000001},
    {0x5f5e100000000000, 0x0000000000000001}, {0x4c4b400000000000, 0x0000000000000001},
    {0x7a12000000000000, 0x0000000000000001}, {0x61a8000000000000, 0x0000000000000001},
    {0x4e20000000000000, 0x0000000000000001}, {0x7d00000000000000, 0x0000000000000001},
    {0x6400000000000000, 0x0000000000000001}, {0x5000000000000000, 0x0000000000000001},
    {0x4000000000000000, 0x0000000000000001}, {0x6666666666666666, 0x3333333333333334},  // k = 0, 1
};
constexpr int kHighestK = kLowestK + static_cast<int>(sizeof kPow10Bits / sizeof kPow10Bits[0]) - 1;

constexpr std::uint64_t kPow10[] = {1ull,
                                    10ull,
                                    100ull,
                                    1000ull,
                                    10000ull,
                                    100000ull,
                                    1000000ull,
                                    10000000ull,
                                    100000000ull,
                                    1000000000ull,
                                    10000000000ull,
                                    100000000000ull,
                                    1000000000000ull,
                                    10000000000000ull,
                                    100000000000000ull,
                                    1000000000000000ull,
                                    10000000000000000ull,
                                    100000000000000000ull,
                                    1000000000000000000ull,
                                    10000000000000000000ull};

#if defined(__SIZEOF_INT128__)
using U128 = unsigned __int128;

// g cp as its two exact partial products g.hi cp and g.lo cp.
struct Product {
    U128 hi, lo;
};

inline Product Multiply(const Pow10Bits& g, std::uint64_t cp) {
    return {static_cast<U128>(g.hi) * cp, static_cast<U128>(g.lo) * cp};
}

// The products for cp + 2^shift or cp - 2^shift, from those for cp (exact, and cheaper
// than two more multiplications).
inline Product Plus(const Product& p, const Pow10Bits& g, int shift) {
    return {p.hi + (static_cast<U128>(g.hi) << shift), p.lo + (static_cast<U128>(g.lo) << shift)};
}
inline Product Minus(const Product& p, const Pow10Bits& g, int shift) {
    return {p.hi - (static_cast<U128>(g.hi) << shift), p.lo - (static_cast<U128>(g.lo) << shift)};
}

// g cp 2^-127 rounded to odd (the last bit set when nonzero bits were dropped).
inline std::uint64_t RoundToOdd(const Product& p) {
    const std::uint64_t z = (static_cast<std::uint64_t>(p.hi) >> 1) + static_cast<std::uint64_t>(p.lo >> 64);
    const std::uint64_t vbp = static_cast<std::uint64_t>(p.hi >> 64) + (z >> 63);
    return vbp | (((z & kMask63) + kMask63) >> 63);
}
#endif

int DigitCount(std::uint64_t v) {
    const int t = (static_cast<int>(std::bit_width(v)) * 1233) >> 12;
    return t + (v >= kPow10[t] ? 1 : 0);
}

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Eight digits of v < 10^8 as the bytes of one little-endian word, the most significant
// first, worked out side by side: two groups of four, four of two, then eight of one.
inline std::uint64_t EightDigits(std::uint32_t v) {
    const std::uint64_t high = (std::uint64_t(v) * 109951163) >> 40;  // v / 10000
    std::uint64_t x = high | (std::uint64_t(v - static_cast<std::uint32_t>(high) * 10000) << 32);
    std::uint64_t y = ((x * 10486) >> 20) & 0x0000007F0000007Full;  // / 100 in each group
    x = y | ((x - y * 100) << 16);
    y = ((x * 103) >> 10) & 0x000F000F000F000Full;  // / 10 in each group
    x = y | ((x - y * 10) << 8);
    return x | 0x3030303030303030ull;
}

// The n digits of v, then zeros to 17 characters: the first character and two words of
// eight. They are stored straight into the text from these registers; a text assembled
// in a buffer and copied would wait for the buffer's stores at every copy.
struct Digits17 {
    char first;
    std::uint64_t next8, last8;
};

inline Digits17 LeftAligned(std::uint64_t v, int n) {
    v *= kPow10[17 - n];
    const std::uint64_t top = v / 10000000000000000ull;
    const std::uint64_t rest = v - top * 10000000000000000ull;
    const std::uint64_t high = rest / 100000000;
    return {static_cast<char>('0' + top), EightDigits(static_cast<std::uint32_t>(high)),
            EightDigits(static_cast<std::uint32_t>(rest - high * 100000000))};
}

void Store8(char* p, std::uint64_t w) { std::memcpy(p, &w, 8); }

// The 17 characters at p.
void Store17(char* p, const Digits17& d) {
    *p = d.first;
    Store8(p + 1, d.next8);
    Store8(p + 9, d.last8);
}

}  // namespace

Decimal ShortestDecimal(double v) {
    Decimal d;
#if !defined(__SIZEOF_INT128__)
    (void)v;  // without 128-bit products the library writes every number
    return d;
#else
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    const int biased = static_cast<int>((bits >> kFractionBits) & 0x7FF);
    if (biased < kLowestBiased || biased > kHighestBiased) return d;
    const std::uint64_t c = kHiddenBit | (bits & (kHiddenBit - 1));
    const int q = biased - 1023 - kFractionBits;  // v = c 2^q, -178 <= q <= 0
    std::uint64_t f = 0;
    int e = 0;
    if (q == 0 || (q > -53 && ((c >> -q) << -q) == c)) {
        f = c >> -q;  // a whole number is its own shortest decimal
    } else {
        // The rounding interval of v is (cbl, cbr) 2^(q-2), its ends included when c is even.
        const std::uint64_t out = c & 1;
        const std::uint64_t cb = c << 2;
        const std::uint64_t cbr = cb + 2;
        std::uint64_t cbl;
        int k;
        if (c != kHiddenBit) {
            cbl = cb - 2;
            k = FloorLog10Pow2(q);
        } else {
            cbl = cb - 1;  // the lower neighbour of a power of two is nearer
            k = FloorLog10ThreeQuartersPow2(q);
        }
        if (k < kLowestK || k > kHighestK) return d;
        const Pow10Bits& g = kPow10Bits[k - kLowestK];
        const int h = q + FloorLog2Pow10(-k) + 2;
        // cbr << h = (cb << h) + 2^(h+1); cbl << h = (cb << h) - 2^(h+1), or - 2^h next to a
        // power of two.
        const Product pb = Multiply(g, cb << h);
        const std::uint64_t vb = RoundToOdd(pb);
        const std::uint64_t vbl = RoundToOdd(Minus(pb, g, cb - cbl == 2 ? h + 1 : h));
        const std::uint64_t vbr = RoundToOdd(Plus(pb, g, h + 1));
        const std::uint64_t s = vb >> 2;
        bool done = false;
        if (s >= 100) {
            // One digit fewer: the multiples of ten around s.
            const std::uint64_t sp10 = s / 10 * 10;
            const std::uint64_t tp10 = sp10 + 10;
            const bool upin = vbl + out <= sp10 << 2;
            const bool wpin = (tp10 << 2) + out <= vbr;
            if (upin != wpin) {
                f = upin ? sp10 : tp10;
                done = true;
            }
        }
        if (!done) {
            const std::uint64_t t = s + 1;
            const bool uin = vbl + out <= s << 2;
            const bool win = (t << 2) + out <= vbr;
            if (uin != win) {
                f = uin ? s : t;
            } else {
                const std::int64_t cmp = static_cast<std::int64_t>(vb - ((s + t) << 1));
                f = cmp < 0 || (cmp == 0 && (s & 1) == 0) ? s : t;
            }
        }
        e = k;
    }
    while (f % 10 == 0) {
        f /= 10;
        ++e;
    }
    d.digits = f;
    d.exponent = e;
    d.count = static_cast<std::int16_t>(DigitCount(f));
    d.negative = (bits >> 63) != 0;
    return d;
#endif
}

char* WriteShortest(char* out, double v, Decimal d) {
    if (d.count == 0 || std::endian::native != std::endian::little) {
        return std::to_chars(out, out + kShortestRoom, v).ptr;
    }
    char* p = out;
    if (d.negative) *p++ = '-';
    const int n = d.count;
    const int e10 = d.exponent + n - 1;  // of the first digit
    const int ae = e10 < 0 ? -e10 : e10;
    const int scientific = n + (n > 1 ? 1 : 0) + 2 + (ae >= 100 ? 3 : 2);
    const int fixed = e10 >= 0 ? (n <= e10 + 1 ? e10 + 1 : n + 1) : n + 1 - e10;
    const Digits17 digits = LeftAligned(d.digits, n);
    if (fixed <= scientific) {
        if (e10 < 0) {  // 0.000ddd: at most 3 zeros here, or the other form is shorter
            Store8(p, 0x3030303030302E30ull);  // "0.000000"
            p += 1 - e10;
            Store17(p, digits);
            return p + n;
        }
        Store17(p, digits);
        if (n <= e10 + 1) return p + e10 + 1;  // a whole number: its digits, then zeros
        // ddd.ddd: the digits from the point on again, one place further.
        const int whole = e10 + 1;
        const U128 after = (static_cast<U128>(digits.last8) << 64 | digits.next8) >> (8 * (whole - 1));
        p[whole] = '.';
        Store8(p + whole + 1, static_cast<std::uint64_t>(after));
        Store8(p + whole + 9, static_cast<std::uint64_t>(after >> 64));
        return p + n + 1;
    }
    *p = digits.first;
    if (n > 1) {
        p[1] = '.';
        Store8(p + 2, digits.next8);
        Store8(p + 10, digits.last8);
        p += n + 1;
    } else {
        p += 1;
    }
    *p++ = 'e';
    *p++ = e10 < 0 ? '-' : '+';
    int rest = ae;
    if (rest >= 100) {
        *p++ = static_cast<char>('0' + rest / 100);
        rest %= 100;
    }
    std::memcpy(p, kPairs + 2 * rest, 2);
    return p + 2;
}

char* WriteShortest(char* out, double v) { return WriteShortest(out, v, ShortestDecimal(v)); }

}  // namespace tabulor
