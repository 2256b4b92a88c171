// The checks of an axis calibration: tick layout, value steps, quantization error and
// the axis check of the work validation.
#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ax_discr.h"
#include "axis_check.h"
#include "model/messages.h"
#include "model/shown_text.h"
#include "number_text.h"

namespace tracely {

namespace {

// Limits the decimals that QntErrorText derives from the length of a typed value.
constexpr int kMaxQuantDecimals = 100;
constexpr const char* kNoUsableScale = "the tick values give no usable scale";

// The ticks of an axis read as numbers: value(i) as typed and as a 32-bit float, and
// the coordinate along the axis (X of an X axis, Y of a Y axis).
struct TickNumbers {
    // The vectors have n + 1 entries, so index i is the tick number and entry 0 stays unused. A
    // text that does not parse leaves 0 and a false flag, which must be looked at before the
    // number is used.
    std::vector<double> full;
    std::vector<float> single;
    std::vector<int> coord;
    std::vector<bool> valueOk;
    std::vector<bool> coordOk;
    int n = 0;

    explicit TickNumbers(const TAxDiscr& axis)
    {
        n = axis.UsedTickCount();
        full.assign(n + 1, 0.0);
        single.assign(n + 1, 0.0f);
        coord.assign(n + 1, 0);
        valueOk.assign(n + 1, false);
        coordOk.assign(n + 1, false);
        for (int i = 1; i <= n; ++i) {
            const TAxPnt& t = axis.Ticks[i];
            double v = 0.0;
            // A number outside the 32-bit float range is flagged like unreadable text, so the
            // conversion below stays within range.
            if (ParseNumber(t.Value, v) && FitsSingle(v)) {
                full[i] = v;
                single[i] = ToSingle(v);
                valueOk[i] = true;
            }
            int c = 0;
            if (ParseCoord(axis.IsX ? t.X : t.Y, c)) {
                coord[i] = c;
                coordOk[i] = true;
            }
        }
    }

    // Why the values cannot make a scale; empty when they can.
    std::string ValueProblem(bool isLinear) const
    {
        for (int i = 1; i <= n; ++i) {
            if (!valueOk[i]) return "the value of tick " + std::to_string(i) + " is not a number";
            // value(i) is the 32-bit float: a tiny positive value that rounds to 0 has no logarithm.
            if (!isLinear && single[i] <= 0.0f)
                return "tick " + std::to_string(i) + " has a value of 0 or less on a logarithmic scale";
        }
        return std::string();
    }

    std::string CoordProblem() const
    {
        for (int i = 1; i <= n; ++i)
            if (!coordOk[i]) return "the position of tick " + std::to_string(i) + " is not a pixel coordinate";
        return std::string();
    }

    // ValueSpan of the 32-bit values; call only when ValueProblem is empty.
    float Span(bool isLinear) const
    {
        // Logarithmic spans are in decades: ticks from 1 to 1000 give 3.
        if (isLinear) return ToSingle(double(single[n]) - double(single[1]));
        return ToSingle(std::log10(double(single[n])) - std::log10(double(single[1])));
    }
};

// coordinate b - coordinate a, kept within 32 bits for coordinates of a damaged file.
std::int32_t PixelStep(int a, int b)
{
    // Widened before subtracting: from -1 to 2147483647 is 2147483648, one more than 32 bits hold,
    // and is returned as 2147483647.
    const long long d = static_cast<long long>(b) - a;
    return static_cast<std::int32_t>(std::clamp<long long>(d, INT32_MIN, INT32_MAX));
}

void SetProblem(TAxisCheckResults& results, const std::string& text)
{
    // The first reason found is kept, so a later step check does not replace the one from the
    // layout check.
    if (results.ScaleError.empty()) results.ScaleError = text;
}

// Mantissa digits and exponent of a "%e" text, the exponent rewritten as E, sign and at
// least `width` digits.
std::string WithExponentWidth(const std::string& sci, int width)
{
    // With width 4, "1.500e+03" becomes "1.500E+0003". A text without an exponent comes back
    // unchanged.
    const std::size_t e = sci.find_first_of("eE");
    if (e == std::string::npos) return sci;
    const int exponent = std::atoi(sci.c_str() + e + 1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%0*d", exponent < 0 ? '-' : '+', width, std::abs(exponent));
    return sci.substr(0, e) + exp;
}

void StripFractionZeros(std::string& text)
{
    // "1.500e+03" becomes "1.5e+03" and "2.000" becomes "2", the point going with the last zero.
    // Without a point nothing is cut, so "100" keeps its zeros.
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return;
    std::size_t end = text.find_first_of("eE", point);
    if (end == std::string::npos) end = text.size();
    std::size_t cut = end;
    while (cut > point + 1 && text[cut - 1] == '0') --cut;
    if (cut == point + 1) --cut;
    text.erase(cut, end - cut);
}

}  // namespace

// Draws a straight scale through the first and last ticks, in pixels per value unit or per decade,
// and compares the position of the ticks with it. The ticks should be sorted beforehand, since the
// end rows are taken as the ends of the scale.
std::int32_t TAxDiscr::CheckTickLayout(bool isLinear, TAxisCheckResults& results, IMessages& messages) const
{
    // Cleared before the first return, so that a failed check leaves no numbers of an earlier one
    // behind.
    results.ScaleError.clear();
    for (std::int32_t& d : results.PixDelta) d = 0;
    results.ValueSpan = 0.0f;
    results.PixelSpan = 0.0f;

    const TickNumbers t(*this);
    const int n = t.n;
    if (n < 2) {
        messages.ShowError(ShownText(Name) + " has only one point");
        return -1;
    }
    // Filled before the texts are judged: a check that fails on one tick still leaves the pixel
    // steps between readable neighbours for the dialog.
    for (int i = 1; i < n; ++i)
        if (t.coordOk[i] && t.coordOk[i + 1]) results.PixDelta[i] = PixelStep(t.coord[i], t.coord[i + 1]);

    std::string problem = t.CoordProblem();
    if (problem.empty()) problem = t.ValueProblem(isLinear);
    if (!problem.empty()) {
        SetProblem(results, problem);
        return 0;
    }
    results.ValueSpan = t.Span(isLinear);
    results.PixelSpan = ToSingle(double(t.coord[n]) - double(t.coord[1]));
    // Two values within the float range can still lie too far apart, such as -3e38 and 3e38.
    if (!std::isfinite(results.ValueSpan)) {
        results.ValueSpan = 0.0f;
        SetProblem(results, kNoUsableScale);
        return 0;
    }
    if (results.ValueSpan == 0.0f) {
        SetProblem(results, "the first and last ticks have equal values");
        return 0;
    }
    if (results.PixelSpan == 0.0f) {
        SetProblem(results, "the first and last ticks lie at the same place");
        return 0;
    }
    // Both spans are nonzero here, yet their quotient can still overflow or round to 0 in 32 bits.
    const float scale = ToSingle(double(results.PixelSpan) / double(results.ValueSpan));
    if (!std::isfinite(scale) || scale == 0.0f) {
        SetProblem(results, kNoUsableScale);
        return 0;
    }
    // Two ticks define the scale themselves, so there is no third one to test it with.
    if (n == 2) return 2;

    const double origin = t.coord[1];
    // Values 0, 5, 10 at 100, 200, 300 give a scale of 200 / 10 = 20, so tick 2 is expected at 100
    // + 20 * 5 = 200.
    for (int j = 2; j <= n; ++j) {
        const double step = isLinear ? t.full[j] - t.full[1] : std::log10(t.full[j]) - std::log10(t.full[1]);
        const double expected = origin + RoundHalfEven(double(scale) * step);
        const double dev = std::fabs(double(t.coord[j]) - expected);
        if (dev <= 3.0) continue;
        if (expected == 0.0) {
            // No relative test at the image edge: more than 3 pixels off is off the scale.
            SetProblem(results, "tick " + std::to_string(j) + " lies " + std::to_string(static_cast<long long>(dev)) +
                                    " pixels from its place at coordinate 0");
            return 0;
        }
        // Beyond 3 pixels the limit is 3% of the expected coordinate, not of the axis length: at
        // 500 a tick may be 15 pixels off, while 16 gives 0.032 and fails.
        if (std::fabs(dev / expected) > 0.03) return 0;
    }
    return 1;
}

bool TAxDiscr::CheckValueSteps(bool isLinear, TAxisCheckResults& results) const
{
    for (float& d : results.ValDelta) d = 0.0f;
    const TickNumbers t(*this);
    const int n = t.n;
    if (n < 2) return false;
    // Also guards the divisions below: on a logarithmic scale the values are then above 0.
    const std::string problem = t.ValueProblem(isLinear);
    if (!problem.empty()) {
        results.ValueSpan = 0.0f;
        SetProblem(results, problem);
        return false;
    }
    results.ValueSpan = t.Span(isLinear);
    bool finite = std::isfinite(results.ValueSpan);
    for (int i = 1; i < n; ++i) {
        const double a = t.single[i], b = t.single[i + 1];
        const float step = ToSingle(isLinear ? b - a : b / a);
        finite = finite && std::isfinite(step);
        // A step that overflows is stored as 0, so the table holds finite numbers even when the
        // check fails.
        results.ValDelta[i] = std::isfinite(step) ? step : 0.0f;
    }
    if (!finite) {
        // Steps or span beyond the 32-bit float range.
        if (!std::isfinite(results.ValueSpan)) results.ValueSpan = 0.0f;
        SetProblem(results, kNoUsableScale);
        return false;
    }
    if (results.ValueSpan == 0.0f) {
        SetProblem(results, "the first and last ticks have equal values");
        return false;
    }

    if (isLinear) {
        // The direction alone is tested on a linear scale, as uneven steps are allowed: 0, 1, 5
        // passes and 0, 5, 3 fails.
        const bool rising = results.ValDelta[1] > 0.0f;
        for (int j = 2; j <= n - 1; ++j)
            if ((results.ValDelta[j] > 0.0f) != rising) return false;
        return true;
    }
    // Three ticks have one pair of neighbouring steps and nothing to compare it with.
    if (n < 4) return true;
    // A ratio of two steps rounds to 1 when the steps are alike (1, 10, 100, ...).
    auto alike = [&](int j) {
        // Quotients between 0.5 and 1.5 count as alike. The values 1, 2, 5, 10 have the ratios 2,
        // 2.5, 2, whose quotients 0.8 and 1.25 both round to 1.
        const double q = double(results.ValDelta[j]) / double(results.ValDelta[j + 1]);
        return std::isfinite(q) && RoundHalfEven(q) == 1.0;
    };
    // The first pair sets what the others must match, so a scale whose pairs are all unlike passes
    // too.
    const bool base = alike(1);
    for (int j = 2; j <= n - 2; ++j)
        if (alike(j) != base) return false;
    return true;
}

// Expresses half a pixel in units of the scale. Values 0 to 10 over 200 pixels give 10 / 400 =
// 0.025; on a logarithmic axis 1 to 1000 over 300 pixels gives 100 * 3 / 600 = 0.5, a percentage
// of a decade. Quant stays 0 when the ticks give no scale.
bool TAxDiscr::CalcQntError(bool isLinear)
{
    Quant = 0.0f;
    const TickNumbers t(*this);
    const int n = t.n;
    if (n < 2) return false;
    if (!t.CoordProblem().empty() || !t.ValueProblem(isLinear).empty()) return false;
    const float pixels = ToSingle(std::fabs(double(t.coord[1]) - double(t.coord[n])));
    const float span = t.Span(isLinear);
    if (pixels == 0.0f || span == 0.0f || !std::isfinite(span)) return false;
    double q = 0.0;
    if (isLinear)
        q = std::fabs(double(t.single[1]) - double(t.single[n])) / (2.0 * pixels);
    else
        q = 100.0 * std::fabs(std::log10(double(t.single[n])) - std::log10(double(t.single[1]))) /
            (2.0 * pixels);
    if (!FitsSingle(q)) return false;
    Quant = ToSingle(q);
    return true;
}

std::string TAxDiscr::QntErrorText(bool isLinear) const
{
    int d = 4;
    if (isLinear) {
        // Three places more than the first tick shows: "0.25" gives 5, and "10" stays at the
        // default 4. Blanks are trimmed because the length counts as decimals.
        const std::string_view first = TrimBlanks(Ticks[1].Value);
        const std::size_t point = first.find('.');
        if (point != std::string_view::npos) d = static_cast<int>(first.size()) - static_cast<int>(point + 1) + 3;
    }
    d = std::clamp(d, 0, kMaxQuantDecimals);
    if (!std::isfinite(Quant)) return "0";
    // At most 4 significant digits; the remaining places are zeros.
    const double rounded = RoundSignificant(Quant, 4);
    // The rounded value decides, so 9999.7 already counts as 10000 and is written in scientific
    // form.
    if (std::fabs(rounded) >= 10000.0) return WithExponentWidth(ScientificText(rounded, 3), 2);
    std::string text = FixedSignificantText(Quant, 4, d);
    // A text of nothing but zeros loses its minus sign.
    if (text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
    return text;
}

void TAxDiscr::CheckAxis(bool isLinear, std::vector<std::string>& diagnostics, TAxisCheckResults& results,
                         IMessages& messages)
{
    // Missing basic points are noted and the check goes on; without ticks there is nothing left to
    // check.
    if (BasicStart.X.empty() || BasicStart.Y.empty() || BasicEnd.X.empty() || BasicEnd.Y.empty())
        diagnostics.push_back(Name + ": NO Basic Points");
    if (UsedTickCount() == 0) {
        diagnostics.push_back(Name + ": NO Ticks");
        return;
    }
    auto scaleError = [&] {
        std::string line = Name + ": Error in Axis Scale";
        // Not each failure records a reason: a tick beyond the 3% limit or inconsistent steps
        // leave the text empty.
        if (!results.ScaleError.empty()) line += " - " + results.ScaleError;
        diagnostics.push_back(line);
    };
    // With a single tick the result is -1: the message box has been shown, no line is added and
    // Quant keeps its old value.
    const std::int32_t r = CheckTickLayout(isLinear, results, messages);
    if (r == 0) scaleError();
    if (r == 2) diagnostics.push_back(Name + ": Only two ticks - low accuracy!");
    if (r == 1 && !CheckValueSteps(isLinear, results)) scaleError();
    // Depends on the layout alone, so Quant is computed even when the value steps were found
    // inconsistent.
    if (r == 1 || r == 2) CalcQntError(isLinear);
}

TAxisCheckOutcome CheckOneAxis(TAxDiscr& axis, bool isLinear, TAxisCheckResults& results, IMessages& messages)
{
    // Sorted first, because the checks take the first and last rows as the ends of the scale.
    axis.SortTicks();
    TAxisCheckOutcome out;
    out.Layout = axis.CheckTickLayout(isLinear, results, messages);
    // Runs even after a failed layout check, so that the information dialog has value steps to
    // show.
    out.StepsOk = axis.CheckValueSteps(isLinear, results);
    if (out.StepsOk && out.Layout > 0) {
        axis.CalcQntError(isLinear);
        out.ShowQuantization = true;
        out.TopLine = out.Layout == 1 ? "Axis Scale is OK" : "WARNING: Only two ticks - low accuracy!";
    } else {
        out.ShowQuantization = false;
        out.TopLine = "Error in Axis Scale ";
    }
    return out;
}

std::string QuantizationLine(const TAxDiscr& axis, bool isLinear, const std::string& unitText)
{
    return axis.QntErrorText(isLinear) + " " + (isLinear ? unitText : std::string("%"));
}

std::string ScaleBoxText(bool isLinear) { return isLinear ? "Linear" : "Logarithmic"; }

std::string AxisInfoCaption(const TAxDiscr& axis, bool isLinear)
{
    return axis.Name + "; Scale: " + ScaleBoxText(isLinear);
}

std::string FormatGeneral10(double x)
{
    if (!std::isfinite(x)) return std::string();
    if (x == 0.0) return "0";
    std::string sci = ScientificText(x, 9);
    const int exponent = std::atoi(sci.c_str() + sci.find('e') + 1);
    std::string fixed = FixedText(x, std::max(0, 9 - exponent));
    StripFractionZeros(fixed);
    StripFractionZeros(sci);
    sci = WithExponentWidth(sci, 4);
    // Fixed notation only where it keeps all significant digits in at most 10 places
    // before the point.
    if (exponent >= 10) return sci;
    return fixed.size() <= sci.size() ? fixed : sci;
}

// 10 gives "1.0000E+01"; trailing zeros stay, unlike in FormatGeneral10.
std::string FormatScientific5(double x)
{
    if (!std::isfinite(x)) return std::string();
    return WithExponentWidth(ScientificText(x, 4), 2);
}

std::vector<TAxisInfoRow> AxisInfoRows(const TAxDiscr& axis, bool isLinear, const TAxisCheckResults& results)
{
    std::vector<TAxisInfoRow> rows;
    const int n = axis.UsedTickCount();
    for (int i = 1; i <= n; ++i) {
        TAxisInfoRow row;
        row.Value = axis.Ticks[i].Value;
        row.Coord = axis.IsX ? axis.Ticks[i].X : axis.Ticks[i].Y;
        // Pairs tick i with step i, so the results must come from a check of the same ticks in the
        // same order.
        if (i < n && i <= TAxisCheckResults::Size) {
            row.ValueDelta = isLinear ? FormatGeneral10(results.ValDelta[i]) : FormatScientific5(results.ValDelta[i]);
            row.Delta = std::to_string(results.PixDelta[i]);
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace tracely
