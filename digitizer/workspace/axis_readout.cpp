/*
 * Turns picture pixels into axis values and tick values into grid lines. Update keeps a copy of
 * the chosen axes and variables and calls calibrate only when they differ from the last ones.
 * calibrate writes the axes as SRC and AXS text, reads that text back and fits it, leaving the fit
 * in cal_ and the tick values in two lists. ValueAt, Text and GridLines only read these results
 * and give nothing while calibrated_ is false, so Update must come before them.
 */
#include "workspace/axis_readout.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "axes/number_text.h"
#include "handoff/src_axs_text.h"
#include "model/number_format.h"
#include "model/work.h"
#include "tabulor/console.h"
#include "tabulor/readers.h"
#include "tabulor/tables.h"

namespace tracely {

namespace {

std::string Trimmed(const std::string& s) { return std::string(TrimBlanks(s)); }

// The part of the line p + t d inside the rectangle [0, w] x [0, h]; false when it
// misses it.
bool Clip(QPointF p, QPointF d, double w, double h, QLineF& out)
{
    // The line starts unbounded, and each call of edge narrows the same range lo..hi of t. For p =
    // (30, -20), d = (0, 1) and a 100 x 200 picture, the X test only checks that 30 lies in
    // 0..100; the Y test gives t = 20..220, so the result runs from (30, 0) to (30, 200).
    double lo = -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();
    auto edge = [&](double start, double dir, double min, double max) {
        // A direction this close to zero never crosses the edge, and dividing by it would give
        // useless numbers; the start alone decides.
        if (std::fabs(dir) < 1e-12) return start >= min && start <= max;
        double t1 = (min - start) / dir, t2 = (max - start) / dir;
        if (t1 > t2) std::swap(t1, t2);
        lo = std::max(lo, t1);
        hi = std::min(hi, t2);
        return lo <= hi;
    };
    if (!edge(p.x(), d.x(), 0, w) || !edge(p.y(), d.y(), 0, h)) return false;
    out = QLineF(p + lo * d, p + hi * d);
    return true;
}

}  // namespace

void TAxisReadout::Reset()
{
    // cal_ keeps its old contents, which calibrated_ hides. Clearing valid_ makes the next Update
    // with usable axes calibrate afresh.
    calibrated_ = valid_ = false;
    failure_.clear();
    xNumber_ = yNumber_ = 0;
}

bool TAxisReadout::sameInput(const TGrphWork& w, int x, int y) const
{
    // valid_ and the numbers are compared first, as they are cheap. Headings and units take no
    // part in the fit's scale but are shown by Text, so a change in them must refresh the copies
    // too.
    return valid_ && x == xNumber_ && y == yNumber_ && w.XVar.Scale == xVar_.Scale && w.YVar.Scale == yVar_.Scale &&
           w.XVar.Heading == xVar_.Heading && w.XVar.Units == xVar_.Units && w.YVar.Heading == yVar_.Heading &&
           w.YVar.Units == yVar_.Units && w.XAxes[x] == xAxis_ && w.YAxes[y] == yAxis_;
}

void TAxisReadout::Update(const TGrphWork& work, int x, int y)
{
    // The number is checked against MaxAxes as well as the count, because it indexes a fixed list
    // below.
    if (x < 1 || x > work.XAxisCount || y < 1 || y > work.YAxisCount || x > TGrphWork::MaxAxes ||
        y > TGrphWork::MaxAxes) {
        Reset();
        return;
    }
    if (sameInput(work, x, y)) return;
    xNumber_ = x;
    yNumber_ = y;
    xAxis_ = work.XAxes[x];
    yAxis_ = work.YAxes[y];
    xVar_ = work.XVar;
    yVar_ = work.YVar;
    // Set before the outcome is known, so a failed calibration is remembered too: the same
    // unusable axes are not tried again at each call, and failure_ keeps its reason.
    valid_ = true;
    calibrate(work);
}

void TAxisReadout::calibrate(const TGrphWork& work)
{
    calibrated_ = false;
    failure_.clear();
    xTicks_.clear();
    yTicks_.clear();

    // One curve on the two axes, written as the hand-off writes it.
    TGrphWork single;
    // Both axes become number 1 of a work of their own, whatever their numbers in the real one, so
    // other axes and curves cannot affect the result.
    single.XVar = work.XVar;
    single.YVar = work.YVar;
    single.XAxisCount = single.YAxisCount = 1;
    single.XAxes[1] = xAxis_;
    single.YAxes[1] = yAxis_;
    single.CurveCount = 1;
    single.Curves[1].Name = "CURVE";
    single.Curves[1].XAxis = single.Curves[1].YAxis = 1;
    const TSrcAxsText text = BuildSrcAxsText(single);
    if (text.Undetermined || !text.Refusal.empty()) {
        failure_ = text.Undetermined ? text.UndeterminedReason : text.Refusal;
        return;
    }

    // Read back as the compiler's pass 1 reads an X axis block followed by a Y axis block.
    using namespace tabulor;
    std::istringstream src(text.Src), axs(text.Axs), answers;
    std::ostringstream messages;
    Console console(answers, messages);
    // Points are stored from index 1, hence the extra element; the tick values in xt and yt start
    // at 0.
    PixelPoint xs[kAxisTableSize + 1]{}, ys[kAxisTableSize + 1]{};
    double xt[kAxisTableSize]{}, yt[kAxisTableSize]{};
    int nx = 0, ny = 0;
    bool xLog = false, yLog = false;
    try {
        SrcReader s(src, "X.SRC", console);
        AxsReader a(axs, "X.AXS", console);
        for (int i = 0; i < 6; ++i) a.ReadText();  // two "-999", the X and Y headings and units
        auto points = [&](PixelPoint* table, int& n) {
            s.Next();
            while (s.Current().IsPoint()) {
                // Tested before the increment, as kAxisTableSize is the last valid index.
                if (n == kAxisTableSize) console.Fail(" more than 30 points in an axis block");
                table[++n] = {double(s.Current().n1), double(s.Current().n2)};
                s.Next();
            }
        };
        // points stops with END as the current record, so the next s.Next() moves on to the scale
        // record. Both calls share n, which places the ticks behind the basic points in one table.
        auto block = [&](PixelPoint* table, int& n, bool& log) {
            s.Next();          // LNX / LNY
            points(table, n);  // the basic points, up to END
            s.Next();          // SCX / SCY
            s.Next();          // LIN / LOG
            log = s.Current().Is(kLog);
            points(table, n);  // the ticks, up to END
        };
        s.Next();  // BEGW
        s.Next();  // BEGG
        block(xs, nx, xLog);
        // The first two points of the table are the basic ones and have no value in the AXS text:
        // 7 points mean 5 tick values. The X values must be read before the Y values, in the order
        // of the text.
        a.ReadNumbers(nx - 2, xt);
        block(ys, ny, yLog);
        // Ticks clicked on a right-hand Y axis are moved onto the left one, as pass 1 does.
        const double run = xs[2].x - xs[1].x;
        MoveRightHandPoints(ys, ny, run, xs[2].y - xs[1].y, run, [](int, double) {});
        a.ReadNumbers(ny - 2, yt);
    } catch (const Stop&) {
        failure_ = messages.str();
        return;
    }
    std::vector<std::string> lines;
    const AxisInput xa{xs, nx, xt, xLog}, ya{ys, ny, yt, yLog};
    if (Calibrate(xa, ya, " graph.N 1 curve 1", cal_, lines) != CalibrationStatus::Ok) {
        for (const std::string& l : lines) failure_ += l + "\n";
        return;
    }
    // The limit at 0 keeps the range from running backwards when a table has fewer than two
    // points.
    xTicks_.assign(xt, xt + std::max(0, nx - 2));
    yTicks_.assign(yt, yt + std::max(0, ny - 2));
    calibrated_ = true;
}

std::optional<tabulor::Value2> TAxisReadout::ValueAt(int px, int py) const
{
    if (!calibrated_) return std::nullopt;
    return tabulor::ToValue(cal_, px, py);
}

std::string TAxisReadout::Text(int px, int py, const PrecisionSet& format) const
{
    const std::optional<tabulor::Value2> v = ValueAt(px, py);
    if (!v) return {};
    auto part = [&](const TVarAxDiscr& var, const char* fallback, double value) {
        std::string heading = Trimmed(var.Heading);
        // A blank heading is replaced by X or Y, and a blank unit is left out together with its
        // space.
        if (heading.empty()) heading = fallback;
        const std::string unit = Trimmed(var.Units);
        return heading + " = " + FormatNumber(format, value) + (unit.empty() ? "" : " " + unit);
    };
    return part(xVar_, "X", v->x) + "   " + part(yVar_, "Y", v->y);
}

std::vector<TGridLine> TAxisReadout::GridLines(QSize picture) const
{
    std::vector<TGridLine> out;
    if (!calibrated_ || picture.isEmpty()) return out;
    const tabulor::Calibration& c = cal_;
    const QPointF origin(c.OrgX + 0.5, c.OrgY + 0.5);  // through the centres of the pixels
    const QPointF alongX(c.CosA, c.SinA), alongY(-c.SinA, c.CosA);
    auto add = [&](double value, bool log, double slope, double offset, bool ofX) {
        // A logarithmic axis has no place for zero or a negative value; written this way, the test
        // drops a NaN as well.
        if (log && !(value > 0)) return;
        const double w = log ? std::log(value) : value;
        // Solves w = slope * at + offset for the distance along the axis: with slope 0.01 and
        // offset 2, the value 5 lies 300 pixels from the origin. On a logarithmic axis w is the
        // natural logarithm.
        const double at = (w - offset) / slope;
        // A slope of zero gives an infinity or a NaN here, which could not be drawn.
        if (!std::isfinite(at)) return;
        // A line of equal X value runs along the Y axis direction, and the reverse.
        const QPointF p = origin + at * (ofX ? alongX : alongY);
        TGridLine line;
        line.OfXAxis = ofX;
        line.Color = ofX ? xAxis_.Color : yAxis_.Color;
        if (Clip(p, ofX ? alongY : alongX, picture.width(), picture.height(), line.Line)) out.push_back(line);
    };
    for (double v : xTicks_) add(v, c.xLog, c.SlopeX, c.OffsetX, true);
    for (double v : yTicks_) add(v, c.yLog, c.SlopeY, c.OffsetY, false);
    return out;
}

}  // namespace tracely
