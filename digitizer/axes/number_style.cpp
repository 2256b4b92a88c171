#include "number_style.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "number_text.h"

namespace tracely {

namespace {

// Bound on the digits written after the point, so that an absurd typed text cannot
// ask for a text of unbounded length.
constexpr int kMaxDecimals = 100;

// "-0", "-0.00" and the like are written without the sign.
void DropNegativeZero(std::string& text)
{
    if (text.size() > 1 && text[0] == '-' &&
        text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
}

}  // namespace

bool TNumberStyle::ParseValue(std::string_view text, float& number)
{
    double value = 0.0;
    if (!ParseNumber(text, value) || !FitsSingle(value)) return false;
    number = ToSingle(value);
    const std::string_view t = TrimBlanks(text);
    const int length = static_cast<int>(t.size());
    const std::size_t ePos = t.find_first_of("eE");
    const std::size_t pPos = t.find('.');
    const int e = ePos == std::string_view::npos ? 0 : static_cast<int>(ePos) + 1;
    const int p = pPos == std::string_view::npos ? 0 : static_cast<int>(pPos) + 1;
    Decimals = 0;
    ExpDigits = 0;
    if (e > 0) {
        Style = Exponent;
        ExpDigits = length - e;
        Decimals = e - p - 1;
    } else if (p == 0) {
        Style = Integer;
    } else {
        Style = Fixed;
        Decimals = length - p;
    }
    return true;
}

std::string TNumberStyle::FormatValue(double x) const
{
    if (!std::isfinite(x)) return std::string();
    if (x == 0.0) x = 0.0;  // -0 is written like 0
    const int decimals = std::clamp(Decimals, 0, kMaxDecimals);
    std::string text;
    switch (Style) {
    case Fixed: {
        // Rounded to 14 significant digits first, so that float noise beyond them
        // does not show up in long fixed texts.
        text = FixedSignificantText(x, 14, decimals);
        break;
    }
    case Exponent: {
        const std::string sci = ScientificText(x, decimals);  // d.ddde[+-]xx
        const std::size_t e = sci.find('e');
        const int exponent = std::atoi(sci.c_str() + e + 1);
        const int width = std::clamp(ExpDigits, 1, 4);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%0*d", exponent < 0 ? '-' : '+', width, std::abs(exponent));
        text = sci.substr(0, e) + exp;
        break;
    }
    default:
        text = FixedText(RoundHalfEven(x), 0);
        break;
    }
    DropNegativeZero(text);
    return text;
}

}  // namespace tracely
