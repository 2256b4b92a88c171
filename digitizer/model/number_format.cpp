/*
 * Turns a double into text for a precision set. FormatNumber answers NaN and infinities itself and
 * hands the rest to exponentForm or fixedForm. Both take their digits from sci; the fixed form
 * then rounds and places the point by editing those decimal digits as text, with no further
 * floating-point rounding. Nothing is kept between calls.
 */
#include "model/number_format.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstdlib>

namespace tracely {

namespace {

// `a` in scientific notation with `decimals` mantissa decimals ("1.2345e+03"), always in
// the C locale's notation.
std::string sci(double a, int decimals)
{
    // The callers ask for at most 17 decimals, so the longest text, with a three-digit exponent,
    // is 24 characters.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, decimals);
    return std::string(buf, r.ptr);
}

// `a` (>= 0) with `n` significant digits: "d.dddE+xx" with at least `expDigits`
// exponent digits.
std::string scientific(double a, int n, int expDigits)
{
    std::string s = sci(a, n - 1);
    const std::size_t e = s.find('e');
    std::string mantissa = s.substr(0, e);
    if (mantissa.find('.') == std::string::npos) mantissa += '.';
    const char sign = s[e + 1];
    std::string digits = s.substr(e + 2);
    // For the exponent "00" the search gives npos, which min turns into the full length, so all
    // digits go and "0" is put back.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) digits = "0";
    if (static_cast<int>(digits.size()) < expDigits) digits.insert(0, static_cast<std::size_t>(expDigits) - digits.size(), '0');
    return mantissa + "E" + sign + digits;
}

std::string exponentForm(const PrecisionSet& set, double x)
{
    const int expDigits = std::clamp(set.DigitAfterE, 0, 4);
    const bool neg = x < 0;
    const double a = std::fabs(x);
    int n = std::clamp(set.Mean, 1, 18);
    std::string text;
    for (;;) {
        // Each pass rounds the value itself anew, not the previous text: -1234.5678 with Mean 8
        // and DigitAfterE 2 starts at 14 characters and ends with n = 5 as "-1.2346E+03".
        text = (neg ? "-" : "") + scientific(a, n, expDigits);
        if (text.size() <= 11 || n == 1) break;
        --n;
    }
    const std::size_t e = text.find('E');
    if (set.EraseZeroExp && e != std::string::npos) {
        std::string head = text.substr(0, e);
        while (!head.empty() && head.back() == '0') head.pop_back();
        text = head + text.substr(e);
    }
    return text;
}

// x with `decimals` digits after ".", from its value rounded to 11 significant digits.
// A magnitude that needs more than 11 digits before the point gives the scientific form.
std::string fixedText(double x, int decimals)
{
    if (x == 0) return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
    const std::string s = sci(std::fabs(x), 10);  // d.dddddddddde+xx
    std::string digits = s.substr(0, 1) + s.substr(2, 10);
    int exp = std::atoi(s.c_str() + 13);
    if (exp >= 11) return (x < 0 ? "-" : "") + scientific(std::fabs(x), 11, 2);

    // digits hold 0.d1d2..d11 x 10^(exp+1); keep exp+1+decimals of them.
    const int keep = exp + 1 + decimals;
    // Rounds half up on the first dropped digit: 9.996 with 2 decimals keeps 3 digits, the 6 turns
    // "999" into "000", and the carry makes "1000" with exp 1, giving "10.00".
    if (keep < static_cast<int>(digits.size())) {
        bool up = keep >= 0 && digits[static_cast<std::size_t>(std::max(keep, 0))] >= '5';
        // A negative keep means the value is below a tenth of the last place, so it goes to zero;
        // with keep 0 it can still round up, as 0.006 does to 0.01.
        if (keep < 0) up = false;
        digits.resize(static_cast<std::size_t>(std::max(keep, 0)));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0) ++digits[static_cast<std::size_t>(i)];
            else {
                digits.insert(0, "1");
                ++exp;
            }
        }
    } else {
        digits.append(static_cast<std::size_t>(keep) - digits.size(), '0');
    }
    // Place the point: exp+1 digits before it (padded with zeros in front when < 1).
    const int before = exp + 1;
    std::string intPart, fracPart;
    if (before > 0) {
        intPart = digits.substr(0, static_cast<std::size_t>(before));
        fracPart = digits.substr(static_cast<std::size_t>(before));
    } else {
        intPart = "0";
        fracPart = std::string(static_cast<std::size_t>(-before), '0') + digits;
        fracPart.resize(static_cast<std::size_t>(decimals), '0');
    }
    std::string text = intPart + (decimals > 0 ? "." + fracPart : "");
    // A negative value that rounded away gets no sign: -0.001 with 1 decimal is "0.0".
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    return (x < 0 && !zero ? "-" : "") + text;
}

std::string fixedForm(const PrecisionSet& set, double x)
{
    const int decimals = std::clamp(set.Decimal, 0, 18);
    std::string text = fixedText(x, decimals);
    // The point stops the stripping, so "3.00" becomes "3."; without decimals the zeros of "100"
    // belong to the number and stay.
    if (set.EraseZero && decimals > 0) {
        if (x == 0) text = "0";
        else if (text.find('.') != std::string::npos && text.find('E') == std::string::npos)
            while (text.back() == '0') text.pop_back();
    }
    if (text.find('.') == std::string::npos) text += '.';
    return text;
}

}  // namespace

std::string FormatNumber(const PrecisionSet& set, double x)
{
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    return set.ExpForm ? exponentForm(set, x) : fixedForm(set, x);
}

}  // namespace tracely
