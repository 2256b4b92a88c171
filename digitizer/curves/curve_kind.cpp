/*
 * Ties modes, lists and stored points together through the numeric kind codes. A mode gives a kind
 * and the kind gives a list, so ModeList needs no table of its own. The button rules compare the
 * codes by size, so their order must not change. DeriveKind goes the other way, from stored points
 * back to a kind.
 */
#include "curve_kind.h"

#include "curves/curve.h"

namespace tracely {

TRowList ListForKind(std::int32_t kind)
{
    if (kind == CurveKind::MinMax) return TRowList::MinMax;
    if (kind > CurveKind::MinMax) return TRowList::Unsym;
    return TRowList::Points;
}

std::int32_t ModeKind(TCurveMode mode)
{
    switch (mode) {
    case TCurveMode::Point: return CurveKind::Point;
    case TCurveMode::ErrX:
    case TCurveMode::ErrY: return CurveKind::ErrXY;
    case TCurveMode::ErrMassY: return CurveKind::ErrMassY;
    case TCurveMode::ErrMassXY: return CurveKind::ErrMassXY;
    case TCurveMode::MinMax: return CurveKind::MinMax;
    case TCurveMode::UnsymPoint:
    case TCurveMode::ErrXPls:
    case TCurveMode::ErrYPls: return CurveKind::Unsym;
    case TCurveMode::ErrMassYPls: return CurveKind::ErrMassYPls;
    case TCurveMode::ErrMassXYPls: return CurveKind::ErrMassXYPls;
    }
    return CurveKind::None;
}

TRowList ModeList(TCurveMode mode) { return ListForKind(ModeKind(mode)); }

bool ModeEnabled(TCurveMode mode, std::int32_t k)
{
    switch (mode) {
    case TCurveMode::Point:
    case TCurveMode::ErrMassY:
    case TCurveMode::ErrMassXY: return k < 5;
    case TCurveMode::ErrX:
    case TCurveMode::ErrY: return k < 3;
    // Kinds 0 and 5 pass, so min-max input can start on a curve without a kind or go on in a
    // min-max one.
    case TCurveMode::MinMax: return k <= 0 || k == 5;
    case TCurveMode::ErrXPls:
    case TCurveMode::ErrYPls: return k == 6;
    case TCurveMode::ErrMassYPls:
    case TCurveMode::ErrMassXYPls: return k > 5;
    case TCurveMode::UnsymPoint: return true;
    }
    return false;
}

std::int32_t DeriveKind(const TCurve& curve)
{
    if (curve.PointCount <= 0) return CurveKind::None;
    if (curve.MinMax) return CurveKind::MinMax;
    for (int i = 1; i <= curve.PointCount && i <= TCurve::MaxPoints; ++i) {
        const TCrvPnt& p = curve.Points[i];
        bool second = !p.ErrX[2].X.empty() || !p.ErrY[2].X.empty();
        bool first = !p.ErrX[1].X.empty() || !p.ErrY[1].X.empty();
        // Tested before first, so a point with both marks set gives 6; either result ends the
        // loop, and later points are not looked at.
        if (second) return CurveKind::Unsym;
        if (first) return CurveKind::ErrXY;
    }
    return CurveKind::ErrXY;
}

}  // namespace tracely
