#include "handoff/src_axs_text.h"

#include <algorithm>

#include "axes/number_text.h"
#include "model/shown_text.h"

namespace tracely {

namespace {

constexpr const char* kEol = "\r\n";

bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

bool allDigits(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Which of the files a line goes to decides which refusal it can cause: a line of the
// second SRC file alone matters only when that file is written.
enum class Target { Main, SecondOnly };

class Builder {
public:
    explicit Builder(const TGrphWork& work) : work_(work)
    {
        out_.XAxes = work.XAxes;
        out_.YAxes = work.YAxes;
    }

    TSrcAxsText Run()
    {
        build();
        out_.Undetermined = !out_.UndeterminedReason.empty();
        return std::move(out_);
    }

private:
    const TGrphWork& work_;
    TSrcAxsText out_;

    void key(const char* k) { both(std::string(k) + kEol); }
    void both(const std::string& line)
    {
        out_.Src += line;
        out_.Src2 += line;
    }
    void axs(const std::string& line) { out_.Axs += line + kEol; }

    void undetermined(Target target, const std::string& reason)
    {
        std::string& r = target == Target::Main ? out_.UndeterminedReason : out_.UndeterminedReason2;
        if (r.empty()) r = reason;
    }
    void refuse(Target target, const std::string& reason)
    {
        std::string& r = target == Target::Main ? out_.Refusal : out_.Refusal2;
        if (r.empty()) r = reason;
    }

    // The four columns of one coordinate. A text that is no coordinate or does not fit
    // is recorded as the reason the files cannot be written; the text then stays as it
    // is, since those files are never written.
    std::string coord(const TShortText& text, const char* which, const std::string& where, Target target)
    {
        int v = 0;
        if (ParseCoord(text, v) && v <= kMaxPixelCoord) return PadCoord(v);
        if (allDigits(text))
            refuse(target, where + ": the pixel coordinate \"" + text + "\" is above 9999; the EXFOR compiler reads "
                                   "four digits");
        else if (text.empty())
            undetermined(target, where + ": the pixel " + which + " is not set");
        else
            undetermined(target, where + ": the pixel " + which + " \"" + ShownText(text) + "\" is not a pixel coordinate");
        return text;
    }

    // A point line: five blanks, pixel X, one blank, pixel Y.
    std::string pointLine(const TPnt& p, const std::string& where, Target target)
    {
        const std::string x = coord(p.X, "X", where, target);
        const std::string y = coord(p.Y, "Y", where, target);
        return "     " + x + " " + y + kEol;
    }

    static std::string axisLabel(const TAxDiscr& a, bool isX, int n)
    {
        if (!a.Name.empty()) return ShownText(a.Name);
        return std::string(isX ? "X Axis " : "Y Axis ") + std::to_string(n);
    }

    void build()
    {
        const int varCount = std::clamp(work_.VarCount, 0, TGrphWork::MaxVars);
        for (int i = 1; i <= varCount; ++i) {
            axs(work_.Vars[i].Heading);
            axs(work_.Vars[i].Units);
        }
        for (int i = varCount; i < TGrphWork::MaxVars; ++i) axs("-999");
        axs(work_.XVar.Heading);
        axs(work_.XVar.Units);
        axs(work_.YVar.Heading);
        axs(work_.YVar.Units);

        key("BEGW");
        key("BEGG");
        const int curves = std::min(work_.CurveCount, TGrphWork::MaxCurves);
        for (int n = 1; n <= curves; ++n) {
            const TCurve& c = work_.Curves[n];
            const std::string label = "CURVE " + std::to_string(n);
            if (c.XAxis > TGrphWork::MaxAxes || c.YAxis > TGrphWork::MaxAxes) {
                const bool x = c.XAxis > TGrphWork::MaxAxes;
                undetermined(Target::Main, label + " names " + (x ? "X axis " : "Y axis ") +
                                               std::to_string(x ? c.XAxis : c.YAxis) + ", which does not exist");
                return;
            }
            if (c.XAxis > 0) axisBlock(work_.XAxes[c.XAxis], out_.XAxes[c.XAxis], true, c.XAxis, work_.XVar.Scale);
            if (c.YAxis > 0) axisBlock(work_.YAxes[c.YAxis], out_.YAxes[c.YAxis], false, c.YAxis, work_.YVar.Scale);
            axs(c.Name);
            for (int k = 1; k <= varCount; ++k) axs(c.Indep[k]);
            curveBlock(c, label);
        }
        key("ENDG");
        key("ENDW");
    }

    // Every block of an axis starts from the ticks as the user clicked them, so an axis
    // used by several curves is written alike in each block, and compiling the same work
    // again writes the same files.
    void axisBlock(const TAxDiscr& source, TAxDiscr& a, bool isX, int n, int scale)
    {
        a.Ticks = source.Ticks;
        const std::string label = axisLabel(a, isX, n);
        const int ticks = std::clamp(a.TickCount, 0, TAxDiscr::MaxTicks);
        if (a.TickCount > kMaxCompiledTicks)
            refuse(Target::Main, label + " has " + std::to_string(a.TickCount) +
                                     " ticks; the EXFOR compiler reads at most 28 ticks on an axis");

        std::string values;
        for (int t = 1; t <= ticks; ++t) values += (t > 1 ? ", " : "") + a.Ticks[t].Value;
        axs(values);

        key(a.IsX ? "LNX" : "LNY");
        both(pointLine(a.BasicStart, label + ", basic point Start", Target::Main));
        both(pointLine(a.BasicEnd, label + ", basic point End", Target::Main));
        key("END");
        key(a.IsX ? "SCX" : "SCY");
        key(scale == 0 ? "LIN" : "LOG");
        // The adjustment keeps three ticks in a row off one pixel row (X axis) or one
        // pixel column (Y axis): the compiler's fit of the axis line needs them apart.
        int r = -1, c = -1, k = 0;
        for (int t = 1; t <= ticks; ++t) {
            TAxPnt& tick = a.Ticks[t];
            std::string& coordText = a.IsX ? tick.Y : tick.X;
            int v = 0;
            if (ParseCoord(coordText, v)) {
                if (r < 0)
                    r = v;
                else
                    c = v;
                if (r >= 0 && c >= 0) {
                    if (r == c) {
                        if (++k == 2) {
                            k = 0;
                            ++c;
                            coordText = PadCoord(c);
                            r = c;
                        }
                    } else {
                        k = 0;
                    }
                }
            }
            both(pointLine(TPnt{tick.X, tick.Y}, label + ", tick " + std::to_string(t), Target::Main));
        }
        key("END");
    }

    void curveBlock(const TCurve& c, const std::string& label)
    {
        key("BEGC");
        const int points = std::clamp(c.PointCount, 0, TCurve::MaxPoints);
        if (c.Kind == 5) {
            // Min-max: only the pairs, in the first file; the second file has none.
            out_.Src += std::string("MNMX") + kEol;
            for (int i = 1; i <= points; ++i) {
                const TCrvPnt& p = c.Points[i];
                if (p.ErrY[1].X.empty() || p.ErrY[2].X.empty()) continue;
                const std::string where = label + ", point " + std::to_string(i);
                out_.Src += pointLine(p.ErrY[1], where + ", minimum", Target::Main);
                out_.Src += pointLine(p.ErrY[2], where + ", maximum", Target::Main);
            }
        } else {
            for (int i = 1; i <= points; ++i) {
                const TCrvPnt& p = c.Points[i];
                const std::string where = label + ", point " + std::to_string(i);
                both(pointLine(p.P, where, Target::Main));
                if (!p.ErrX[1].X.empty())
                    out_.Src += std::string("ERX") + kEol + pointLine(p.ErrX[1], where + ", X error mark", Target::Main);
                if (!p.ErrY[1].X.empty())
                    out_.Src += std::string("ERY") + kEol + pointLine(p.ErrY[1], where + ", Y error mark", Target::Main);
                if (!blank(p.ErrX[2].X)) {
                    out_.Src2 += std::string("ERX") + kEol +
                                 pointLine(p.ErrX[2], where + ", second X error mark", Target::SecondOnly);
                    out_.HasXErr2 = true;
                }
                if (!blank(p.ErrY[2].X)) {
                    out_.Src2 += std::string("ERY") + kEol +
                                 pointLine(p.ErrY[2], where + ", second Y error mark", Target::SecondOnly);
                    out_.HasYErr2 = true;
                }
            }
        }
        key("ENDC");
    }
};

}  // namespace

TSrcAxsText BuildSrcAxsText(const TGrphWork& work) { return Builder(work).Run(); }

}  // namespace tracely
