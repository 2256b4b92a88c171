/*
 * Converts between gauge positions, numbers and dialog texts; the factors stay long double until a
 * text or a position is made from them.
 */
#include "workspace/transform_controls.h"

#include <algorithm>
#include <cmath>
#include <charconv>

#include "axes/number_text.h"

namespace tracely {

float GaugeAngle(int position) { return static_cast<float>(-position) / 10.0f; }

std::string AngleText(float angle) { return tracely::FixedText(static_cast<double>(angle), 1); }

bool TSkewFactors::ReadEdits(std::string_view fxText, std::string_view fyText)
{
    double fx = 0, fy = 0;
    // Both texts are parsed into locals first, so a bad second text leaves the old pair untouched.
    if (!ParseNumber(fxText, fx) || !ParseNumber(fyText, fy)) return false;
    fx_ = fx;
    fy_ = fy;
    return true;
}

void TSkewFactors::ReadGauges(int fxPosition, int fyPosition)
{
    fx_ = fxPosition * 0.01L;
    fy_ = fyPosition * 0.01L;
}

int TSkewFactors::GaugePosition(long double f)
{
    // 0.126 gives 12.6 and so position 13; 25 gives 2500 and is cut to 1000. The range is checked
    // before the cast, as converting a double outside int's range is undefined.
    const double hundredths = RoundHalfEven(static_cast<double>(f * 100));
    if (!(hundredths >= kSkewGaugeMin)) return kSkewGaugeMin;  // NaN too
    if (hundredths > kSkewGaugeMax) return kSkewGaugeMax;
    return static_cast<int>(hundredths);
}

std::string TSkewFactors::FixedText(long double f) { return tracely::FixedText(static_cast<double>(f), 2); }

std::string TSkewFactors::GeneralText(long double f)
{
    // 15 significant digits, trailing zeros dropped, whatever the user's locale.
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, static_cast<double>(f), std::chars_format::general, 15);
    if (ec != std::errc()) return std::string();
    return std::string(text, end);
}

}  // namespace tracely
