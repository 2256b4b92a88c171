/*
 * Collects one-line messages about the gaps of a work in a list the caller owns. Validate empties
 * the list, then validateInto goes through the entry number, the variables, the axes and the
 * curves, and its helpers append to the same list, so the order of the calls is the order of the
 * messages. Counts taken from the work are limited to the array sizes before they are used as
 * indexes. An unreadable min-max pair ends the walk with an exception, and the lines found up to
 * then stay in the list.
 */
#include "model/validation.h"

#include <algorithm>
#include <cstdlib>

#include "axes/axis_check.h"
#include "axes/number_text.h"
#include "model/session.h"
#include "model/shown_text.h"

namespace tracely {

namespace {

// The exception text in checkMinMax never passes through the diagnostic list, so the texts quoted
// in it are escaped here.
std::string quoted(const std::string& s) { return "\"" + ShownText(s) + "\""; }

void checkVar(const std::string& prefix, const std::string& heading, const std::string& units,
              std::vector<std::string>& out)
{
    if (heading.empty()) out.push_back(prefix + ": NO Name");
    if (units.empty()) out.push_back(prefix + ": NO Units");
}

void checkAxes(OneBased<TAxDiscr, TGrphWork::MaxAxes>& axes, int count, bool isLinear,
               std::vector<std::string>& out, IMessages& messages)
{
    for (int i = 1; i <= std::min(count, TGrphWork::MaxAxes); ++i) {
        if (!axes[i].InUse) continue;
        TAxisCheckResults results;  // working values of this axis; the validation shows none
        axes[i].CheckAxis(isLinear, out, results, messages);
    }
}

void checkMinMax(const TCurve& curve, const std::string& prefix, std::vector<std::string>& out)
{
    const int count = std::min(curve.PointCount, TCurve::MaxPoints);
    for (int i = 1; i <= count; ++i) {
        const TCrvPnt& p = curve.Points[i];
        // Pixel texts are digits alone: an empty, signed or blank text is no position.
        int lo = 0, hi = 0;
        if (!ParseCoord(p.ErrY[1].X, lo) || !ParseCoord(p.ErrY[2].X, hi))
            throw ValidationError(prefix + ": point " + std::to_string(i) +
                                  " of the Min_Max array is not a complete pair of pixel positions"
                                  " (minimum X " + quoted(p.ErrY[1].X) + ", maximum X " +
                                  quoted(p.ErrY[2].X) + ")");
        // The two ends of a pair may differ by up to 5 pixels in X: 100 and 105 pass, 100 and 106
        // are reported. The subtraction is done in long long because the difference of two ints
        // can overflow an int.
        if (std::abs(static_cast<long long>(lo) - hi) > 5)
            out.push_back(prefix + ": Error in Min_Max Array - #" + std::to_string(i));
    }
}

void validateInto(TGrphWork& work, std::vector<std::string>& out, IMessages& messages)
{
    if (work.EntryNo.empty()) out.push_back("NO Entry Number");

    // A count outside 0..MaxVars is brought into range once, and the same value limits the
    // Independent Value check of each curve below.
    const int varCount = std::clamp(work.VarCount, 0, TGrphWork::MaxVars);
    for (int i = 1; i <= varCount; ++i)
        checkVar("Independent Variable " + std::to_string(i), work.Vars[i].Heading, work.Vars[i].Units, out);
    checkVar("X Axis", work.XVar.Heading, work.XVar.Units, out);
    checkVar("Y Axis", work.YVar.Heading, work.YVar.Units, out);

    if (work.XAxisCount <= 0)
        out.push_back("NO X Axes");
    else
        checkAxes(work.XAxes, work.XAxisCount, work.XVar.Scale == 0, out, messages);
    if (work.YAxisCount <= 0)
        out.push_back("NO Y Axes");
    else
        checkAxes(work.YAxes, work.YAxisCount, work.YVar.Scale == 0, out, messages);

    if (work.CurveCount <= 0) {
        out.push_back("NO Curves");
        // Without curves there is nothing further to check; the messages about variables and axes
        // are already in the list.
        return;
    }
    for (int n = 1; n <= std::min(work.CurveCount, TGrphWork::MaxCurves); ++n) {
        const TCurve& c = work.Curves[n];
        const std::string prefix = "CURVE " + std::to_string(n);
        if (c.Name.empty()) out.push_back(prefix + ": NO Curve Name");
        if (c.XAxis == 0) out.push_back(prefix + ": NO X Axis");
        if (c.YAxis == 0) out.push_back(prefix + ": NO Y Axis");
        if (c.PointCount == 0) out.push_back(prefix + ": NO Curve Points");
        for (int k = 1; k <= varCount; ++k)
            if (c.Indep[k].empty()) out.push_back(prefix + ": NO Independent Value " + std::to_string(k));
        if (c.MinMax) checkMinMax(c, prefix, out);
    }
}

}  // namespace

void Validate(TGrphWork& work, std::vector<std::string>& out, IMessages& messages)
{
    out.clear();
    // Axis names come from the project file; a control character in one is shown
    // escaped in "Diagnostic Messages" and on the terminal, also when the check stops.
    struct EscapeOnExit {
        std::vector<std::string>& lines;
        // The destructor runs on a normal return and while a ValidationError unwinds, so both ways
        // out leave escaped lines. It works on the caller's list by reference, which outlives this
        // object.
        ~EscapeOnExit()
        {
            for (std::string& line : lines) line = ShownText(line);
        }
    } escape{out};
    validateInto(work, out, messages);
}

void Validate(TDigitizerSession& session)
{
    Validate(session.Work(), session.Diagnostics, session.Messages());
}

}  // namespace tracely
