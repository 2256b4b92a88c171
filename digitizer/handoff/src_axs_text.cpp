#include "handoff/src_axs_text.h"

#include <algorithm>
#include <stdexcept>

#include "axes/number_text.h"

namespace tracely {

namespace {

constexpr const char* kEol = "\r\n";

bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Thrown inside the builder when the files cannot be formed.
struct Undetermined {};

class Builder {
public:
    explicit Builder(const TGrphWork& work) : work_(work)
    {
        out_.XAxes = work.XAxes;
        out_.YAxes = work.YAxes;
    }

    TSrcAxsText Run()
    {
        try {
            build();
        } catch (const Undetermined&) {
            out_.Undetermined = true;
        } catch (const std::out_of_range&) {
            out_.Undetermined = true;
        }
        return std::move(out_);
    }

private:
    const TGrphWork& work_;
    TSrcAxsText out_;

    void key(const char* k)
    {
        both(std::string(k) + kEol);
    }
    void both(const std::string& line)
    {
        out_.Src += line;
        out_.Src2 += line;
    }
    void axs(const std::string& line) { out_.Axs += line + kEol; }

    // A point line: five blanks, pixel X, one blank, pixel Y.
    static std::string pointLine(const TPnt& p) { return "     " + p.X + " " + p.Y + kEol; }

    // Records the first coordinate that the compiler's four columns cannot hold.
    void checkFits(const TPnt& p, const std::string& where, std::string& refusal)
    {
        if (!refusal.empty()) return;
        for (const TShortText* t : {&p.X, &p.Y}) {
            int v = 0;
            if (t->size() > 4 || (ParseCoord(*t, v) && v > kMaxPixelCoord)) {
                refusal = where + ": the pixel coordinate " + quoted(*t) +
                          " is above 9999 or longer than four digits; the EXFOR compiler reads four";
                return;
            }
        }
    }
    void mainPoint(const TPnt& p, const std::string& where)
    {
        checkFits(p, where, out_.Refusal);
        both(pointLine(p));
    }

    static std::string axisLabel(const TAxDiscr& a, bool isX, int n)
    {
        if (!a.Name.empty()) return a.Name;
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
            if (c.XAxis > 0) axisBlock(out_.XAxes[c.XAxis], true, c.XAxis, work_.XVar.Scale);
            if (c.YAxis > 0) axisBlock(out_.YAxes[c.YAxis], false, c.YAxis, work_.YVar.Scale);
            axs(c.Name);
            for (int k = 1; k <= varCount; ++k) axs(c.Indep[k]);
            curveBlock(c, n);
        }
        key("ENDG");
        key("ENDW");
    }

    void axisBlock(TAxDiscr& a, bool isX, int n, int scale)
    {
        const std::string label = axisLabel(a, isX, n);
        const int ticks = std::max(a.TickCount, 0);
        if (ticks > kMaxCompiledTicks && out_.Refusal.empty())
            out_.Refusal = label + " has " + std::to_string(ticks) +
                           " ticks; the EXFOR compiler reads at most 28 ticks on an axis";

        std::string values;
        for (int t = 1; t <= ticks; ++t) values += (t > 1 ? ", " : "") + a.Ticks[t].Value;
        axs(values);

        key(a.IsX ? "LNX" : "LNY");
        mainPoint(a.BasicStart, label + ", basic point Start");
        mainPoint(a.BasicEnd, label + ", basic point End");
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
            if (!ParseCoord(coordText, v)) throw Undetermined{};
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
            mainPoint(TPnt{tick.X, tick.Y}, label + ", tick " + std::to_string(t));
        }
        key("END");
    }

    void curveBlock(const TCurve& c, int n)
    {
        const std::string label = "CURVE " + std::to_string(n);
        key("BEGC");
        const int points = std::clamp(c.PointCount, 0, TCurve::MaxPoints);
        if (c.Kind == 5) {
            // Min-max: only the pairs, in the first file; the second file has none.
            out_.Src += std::string("MNMX") + kEol;
            for (int i = 1; i <= points; ++i) {
                const TCrvPnt& p = c.Points[i];
                if (p.ErrY[1].X.empty() || p.ErrY[2].X.empty()) continue;
                const std::string where = label + ", point " + std::to_string(i);
                checkFits(p.ErrY[1], where, out_.Refusal);
                checkFits(p.ErrY[2], where, out_.Refusal);
                out_.Src += pointLine(p.ErrY[1]) + pointLine(p.ErrY[2]);
            }
        } else {
            for (int i = 1; i <= points; ++i) {
                const TCrvPnt& p = c.Points[i];
                const std::string where = label + ", point " + std::to_string(i);
                mainPoint(p.P, where);
                if (!p.ErrX[1].X.empty()) {
                    checkFits(p.ErrX[1], where, out_.Refusal);
                    out_.Src += std::string("ERX") + kEol + pointLine(p.ErrX[1]);
                }
                if (!p.ErrY[1].X.empty()) {
                    checkFits(p.ErrY[1], where, out_.Refusal);
                    out_.Src += std::string("ERY") + kEol + pointLine(p.ErrY[1]);
                }
                if (!blank(p.ErrX[2].X)) {
                    checkFits(p.ErrX[2], where, out_.Refusal2);
                    out_.Src2 += std::string("ERX") + kEol + pointLine(p.ErrX[2]);
                    out_.HasXErr2 = true;
                }
                if (!blank(p.ErrY[2].X)) {
                    checkFits(p.ErrY[2], where, out_.Refusal2);
                    out_.Src2 += std::string("ERY") + kEol + pointLine(p.ErrY[2]);
                    out_.HasYErr2 = true;
                }
            }
        }
        key("ENDC");
    }
};

}  // namespace

TSrcAxsText BuildSrcAxsText(const TGrphWork& work) { return Builder(work).Run(); }

void KeepAdjustedTicks(TGrphWork& work, const TSrcAxsText& text)
{
    for (int i = 1; i <= TGrphWork::MaxAxes; ++i) {
        work.XAxes[i].Ticks = text.XAxes[i].Ticks;
        work.YAxes[i].Ticks = text.YAxes[i].Ticks;
    }
}

}  // namespace tracely
