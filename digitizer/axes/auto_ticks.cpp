/*
 * Spreads ticks between two scale points and merges them into the tick table of an axis.
 * CalcAutoTicks parses the points, turns down scales that give no usable step and builds the rows,
 * without touching an axis. ApplyAutoTicks feeds it the fields of the axis and shows a scale
 * error. The axis and the style change on Done alone; with another status both stay as they were.
 */
#include "auto_ticks.h"

#include <algorithm>
#include <cmath>

#include "model/messages.h"
#include "number_text.h"

namespace tracely {

namespace {

// Generated coordinates beyond this are no pixel of any picture.
constexpr double kMaxCoord = 1e9;

TAutoTickResult Failed(const std::string& why)
{
    TAutoTickResult r;
    r.status = TAutoTickResult::ScaleError;
    r.Error = "Error in Axis Scale: " + why;
    return r;
}

}  // namespace

TAutoTickResult CalcAutoTicks(const TAxPnt& first, const TAxPnt& last, int tickNumber, bool isLinear,
                              bool isX, int existingRows, TNumberStyle& style)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float v1 = 0.0f, v2 = 0.0f;
    // Both values are parsed with their own copy of the style, so a return before the end leaves
    // the caller's style as it was.
    TNumberStyle s1 = style, s2 = style;
    if (!ParseCoord(first.X, x1) || !ParseCoord(first.Y, y1) || !ParseCoord(last.X, x2) ||
        !ParseCoord(last.Y, y2) || !s1.ParseValue(first.Value, v1) || !s2.ParseValue(last.Value, v2))
        return TAutoTickResult{};

    const int n = tickNumber;
    if (n < 0) return Failed("the Tick Number is negative");
    // Compared so that a damaged tick number (up to the int32 maximum) cannot overflow.
    if (n > TAxDiscr::MaxTicks - 2 - existingRows)
        return Failed("an axis holds at most " + std::to_string(TAxDiscr::MaxTicks) + " ticks");
    if (isX && x1 == x2) return Failed("the First and Last points lie on one vertical line");
    if (!isX && y1 == y2) return Failed("the First and Last points lie on one horizontal line");
    if (v1 == v2) return Failed("the First and Last points have equal values");
    if (!isLinear && (v1 <= 0.0f || v2 <= 0.0f))
        return Failed("a value of 0 or less on a logarithmic scale");

    TNumberStyle gen;
    // The greater enumerator wins, so the order of the styles in TNumberStyle matters here. Steps
    // between typed values often need more places than the values: Integer turns into Fixed with 2
    // decimals, and Fixed with 1 and 2 decimals gives 3.
    gen.Style = std::max(s1.Style, s2.Style);
    gen.Decimals = std::max(s1.Decimals, s2.Decimals);
    gen.ExpDigits = s2.ExpDigits;
    if (gen.Style == TNumberStyle::Integer) {
        gen.Style = TNumberStyle::Fixed;
        gen.Decimals = 2;
    } else if (gen.Style == TNumberStyle::Fixed) {
        gen.Decimals += 1;
    }

    // Line through the two points: Y of X on an X axis, X of Y on a Y axis.
    const double X1 = x1, Y1 = y1, X2 = x2, Y2 = y2;
    // The divisor is the distance along the axis, which the checks above keep from being 0.
    const float slope = isX ? ToSingle((Y2 - Y1) / (X2 - X1)) : ToSingle((X1 - X2) / (Y1 - Y2));
    const float intercept = isX ? ToSingle(Y1 - X1 * double(slope)) : ToSingle(X1 - Y1 * double(slope));
    const double parts = n + 1.0;
    // Linear from 0 to 10 with 4 ticks steps by 10 / 5 = 2; logarithmic from 1 to 1000 with 2
    // ticks multiplies by 10^(3 / 3) = 10.
    const double step = isLinear ? (double(v2) - double(v1)) / parts
                                 : std::pow(10.0, (std::log10(double(v2)) - std::log10(double(v1))) / parts);
    if (!FitsSingle(step)) return Failed("the values give no usable step");
    const float s = ToSingle(step);
    // On a Y axis the sign is turned round here and again where the offset is subtracted: from 400
    // to 100 with 2 ticks d is 100, and the ticks lie at 300 and 200.
    const float d = ToSingle(isX ? (X2 - X1) / parts : (Y1 - Y2) / parts);

    TAutoTickResult result;
    result.Rows.push_back(first);
    double x = x1, y = y1;
    float v = v1;
    for (int k = 1; k <= n; ++k) {
        // Each tick is k steps from the first, rounded once: a rounded step added k times
        // would move the k-th tick up to k/2 pixels off the line between the scale points.
        const double offset = RoundHalfEven(k * double(d));
        if (isX) {
            x = x1 + offset;
            y = RoundHalfEven(x * double(slope) + double(intercept));
        } else {
            y = y1 - offset;
            x = RoundHalfEven(y * double(slope) + double(intercept));
        }
        const double next = isLinear ? double(v) + double(s) : double(v) * double(s);
        // Must come before the casts below, since converting a double outside the int range is
        // undefined.
        if (!FitsSingle(next) || std::fabs(x) > kMaxCoord || std::fabs(y) > kMaxCoord)
            return Failed("the generated ticks leave the range of numbers");
        v = ToSingle(next);
        TAxPnt tick{PadCoord(static_cast<int>(x)), PadCoord(static_cast<int>(y)), gen.FormatValue(v)};
        result.Rows.push_back(tick);
        result.Generated.push_back(tick);
    }
    result.Rows.push_back(last);
    result.status = TAutoTickResult::Done;
    style = gen;
    return result;
}

TAutoTickResult ApplyAutoTicks(TAxDiscr& axis, bool isLinear, TNumberStyle& style, IMessages& messages)
{
    TAutoTickResult r = CalcAutoTicks(axis.ScaleFirst, axis.ScaleLast, axis.TickNumber, isLinear, axis.IsX,
                                      axis.UsedTickCount(), style);
    if (r.status == TAutoTickResult::ScaleError) messages.ShowError(r.Error);
    if (r.status != TAutoTickResult::Done) return r;
    std::vector<TAxPnt> rows = axis.TickRows();
    rows.insert(rows.end(), r.Rows.begin(), r.Rows.end());
    // Nothing is cut off here, because the calculation has already counted the existing rows
    // against the limit.
    axis.SetTickRows(rows);
    axis.SortTicks();
    axis.TickNumber = 1;
    return r;
}

}  // namespace tracely
