/*
 * Sets up, empties and edits the one-based lists of axes and curves. The lists have a fixed size,
 * and the counts say how many leading entries are in use. Deleting an entry moves the later ones
 * down by one and lowers the count; for an axis, the curves' axis numbers are lowered too, so that
 * each curve stays on the axis it was drawn on.
 */
#include "work.h"

namespace tracely {

TGrphWork::TGrphWork()
{
    // Colours and axis directions are given only here; Reset does not set them again for a new
    // work.
    for (TCurve& c : Curves) {
        c.Color = CurveColor;
        c.Clear();
    }
    for (int i = 1; i <= MaxAxes; ++i) {
        XAxes[i].Color = XAxisColor;
        XAxes[i].IsX = true;
        XAxes[i].Clear();
        YAxes[i].Color = YAxisColor;
        YAxes[i].IsX = false;
        YAxes[i].Clear();
    }
    Reset("", -1);
}

void TGrphWork::Reset(const std::string& imageFile, std::int32_t source)
{
    EntryNo.clear();
    ImageFile = imageFile;
    ImageSource = source;
    VarCount = XAxisCount = YAxisCount = CurveCount = UnsymCode = 0;
    UnsymErr = false;
    for (TVarDiscr& v : Vars) v = TVarDiscr{};
    XVar = TVarAxDiscr{};
    YVar = TVarAxDiscr{};
    for (int i = 1; i <= MaxAxes; ++i) {
        XAxes[i].Name.clear();
        XAxes[i].Clear();
        YAxes[i].Name.clear();
        YAxes[i].Clear();
    }
    for (TCurve& c : Curves) c.Clear();
}

namespace {

// The pointer to member picks TCurve::XAxis or TCurve::YAxis, so one search serves both
// directions. Curve numbers start at 1, which leaves 0 free for "none".
template <class Member>
int firstUser(const TGrphWork& w, int n, Member axisOf)
{
    for (int c = 1; c <= w.CurveCount; ++c)
        if (w.Curves[c].*axisOf == n) return c;
    return 0;
}

template <class Member>
void deleteAxis(TGrphWork& w, OneBased<TAxDiscr, TGrphWork::MaxAxes>& axes, std::int32_t& count,
                int n, Member axisOf)
{
    if (n < 1 || n > count) return;
    if (n < count) {
        for (int i = n + 1; i <= count; ++i) {
            // Rising order matters. Deleting axis 2 of 4 first turns 3 into 2, then 4 into 3; a
            // curve just moved to i - 1 cannot match a later, larger i and be moved twice.
            for (int c = 1; c <= w.CurveCount; ++c)
                if (w.Curves[c].*axisOf == i) w.Curves[c].*axisOf = i - 1;
            axes[i - 1].Assign(axes[i]);
        }
    } else {
        axes[n].Clear();
    }
    --count;
}

}  // namespace

int TGrphWork::XAxisUser(int n) const { return firstUser(*this, n, &TCurve::XAxis); }
int TGrphWork::YAxisUser(int n) const { return firstUser(*this, n, &TCurve::YAxis); }
void TGrphWork::DeleteXAxis(int n) { deleteAxis(*this, XAxes, XAxisCount, n, &TCurve::XAxis); }
void TGrphWork::DeleteYAxis(int n) { deleteAxis(*this, YAxes, YAxisCount, n, &TCurve::YAxis); }

void TGrphWork::DeleteCurve(int n)
{
    if (n < 1 || n > CurveCount) return;
    if (n < CurveCount) {
        for (int i = n + 1; i <= CurveCount; ++i) Curves[i - 1].Assign(Curves[i]);
    } else {
        Curves[n].Clear();
    }
    --CurveCount;
}

bool TGrphWork::NoPoints() const
{
    for (int c = 1; c <= CurveCount; ++c)
        if (Curves[c].PointCount > 0) return false;
    return true;
}

bool TGrphWork::HasUnsymmetricCurve() const
{
    for (int c = 1; c <= CurveCount && c <= MaxCurves; ++c)
        if (Curves[c].Kind >= 6) return true;
    return false;
}

bool TGrphWork::NothingDigitized() const
{
    if (!NoPoints()) return false;
    for (int i = 1; i <= XAxisCount; ++i)
        if (!XAxes[i].Blank()) return false;
    for (int i = 1; i <= YAxisCount; ++i)
        if (!YAxes[i].Blank()) return false;
    return true;
}

void TGrphWork::ClearCurveForReuse(int n)
{
    TCurve& c = Curves[n];
    c.Clear();
    // NoPoints is asked after the Clear, so the old points of curve n no longer count. If another
    // curve has points, the kind follows the work's error symmetry; otherwise it stays as Clear
    // left it.
    if (!NoPoints()) c.Kind = UnsymErr ? 5 : 0;
}

}  // namespace tracely
