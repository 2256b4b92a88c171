/*
 * Converts between text and numbers with the charconv functions, which ignore the locale. Reading
 * is strict: ParseNumber checks the grammar itself before it converts, and the readers write their
 * output argument only on success, so a caller's old value survives a refusal. Writing goes
 * through ToChars, and FixedSignificantText builds on it by writing, reading back and writing
 * again, so that rounding happens in decimal.
 */
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tracely {

std::string_view TrimBlanks(std::string_view text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool ParseNumber(std::string_view text, double& number)
{
    text = TrimBlanks(text);
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto digit = [&](std::size_t k) { return k < n && text[k] >= '0' && text[k] <= '9'; };
    bool plus = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        plus = text[i] == '+';
        ++i;
    }
    const std::size_t mantissa = i;
    // Counts digits on both sides of the point together, so "5." and ".5" pass while "." and "-"
    // do not.
    int digits = 0;
    while (digit(i)) ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (digit(i)) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digit(i)) return false;
        while (digit(i)) ++i;
    }
    if (i != n) return false;

    // from_chars takes neither a leading "+" nor a bare trailing "." before an exponent
    // in every form, so hand it a normalised copy.
    std::string copy(text.substr(plus ? mantissa : 0));
    double value = 0.0;
    auto [end, ec] = std::from_chars(copy.data(), copy.data() + copy.size(), value,
                                     std::chars_format::general);
    // from_chars reports both directions of overflow with the same code, so the sign of the
    // exponent tells them apart: "1e-400" gives 0, "1e400" is refused.
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow does not convert.
        bool tiny = false;
        std::size_t e = copy.find_first_of("eE");
        if (e != std::string::npos && e + 1 < copy.size() && copy[e + 1] == '-') tiny = true;
        if (!tiny) return false;
        value = 0.0;
    } else if (ec != std::errc() || end != copy.data() + copy.size()) {
        return false;
    }
    if (!std::isfinite(value)) return false;
    number = value;
    return true;
}

bool ParseCoord(std::string_view text, int& number)
{
    // from_chars would accept a minus sign, hence the test of the first character.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    number = value;
    return true;
}

double RoundHalfEven(double x)
{
    if (!std::isfinite(x)) return x;
    double r = std::round(x);  // halves away from zero
    // An exact half is redone on x / 2: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 *
    // round(1.75) = 4.
    if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x / 2.0);
    return r;
}

bool FitsSingle(double x)
{
    return std::isfinite(x) && std::isfinite(static_cast<float>(x));
}

}  // namespace tracely

namespace tracely {

namespace {

std::string ToChars(double x, std::chars_format format, int precision)
{
    if (!std::isfinite(x)) return std::string();
    // Holds the 309 digits of the largest double plus about 200 decimals; a text that does not fit
    // comes back empty.
    char buf[512];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, format, precision);
    if (ec != std::errc()) return std::string();
    return std::string(buf, end);
}

}  // namespace

std::string FixedText(double x, int decimals) { return ToChars(x, std::chars_format::fixed, decimals); }

std::string ScientificText(double x, int decimals)
{
    return ToChars(x, std::chars_format::scientific, decimals);
}

double RoundSignificant(double x, int digits)
{
    const std::string text = ScientificText(x, digits > 0 ? digits - 1 : 0);
    // Stays x if the text is empty, as it is for a non-finite x.
    double value = x;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string FixedSignificantText(double x, int significant, int decimals)
{
    if (significant < 1) significant = 1;
    const std::string sci = ScientificText(x, significant - 1);
    const std::size_t e = sci.find('e');
    if (e == std::string::npos) return std::string();
    double rounded = x;
    std::from_chars(sci.data(), sci.data() + sci.size(), rounded);
    int exponent = 0;
    const char* expBegin = sci.data() + e + 1;
    // from_chars takes a minus sign but no plus, and the exponent always carries one of them.
    if (*expBegin == '+') ++expBegin;
    std::from_chars(expBegin, sci.data() + sci.size(), exponent);
    // Decimals that show all significant digits (negative: zeros before the point).
    const int shown = significant - 1 - exponent;
    // With 14 significant digits, 1234.5 has exponent 3 and shown = 10: 2 decimals are written
    // directly, while 12 decimals are written as 10 plus two appended zeros. For 1e20 shown is -7,
    // so the point and all decimals are appended.
    if (decimals <= shown) return FixedText(rounded, decimals);
    std::string text = FixedText(rounded, shown > 0 ? shown : 0);
    if (decimals > 0 && text.find('.') == std::string::npos) text += '.';
    text.append(static_cast<std::size_t>(decimals - (shown > 0 ? shown : 0)), '0');
    return text;
}

}  // namespace tracely
