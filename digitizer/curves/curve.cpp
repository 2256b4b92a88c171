/*
 * Resets a curve in place while its colour survives, and copies whole curves, a copy onto itself
 * doing nothing.
 */
#include "curve.h"

namespace tracely {

void TCurve::Clear()
{
    const TColor keep = Color;
    Name.clear();
    XAxis = YAxis = 0;
    MinMax = false;
    Kind = 0;
    PointCount = 0;
    Indep[1].clear();
    Indep[2].clear();
    Points.Reset();
    Color = keep;
}

void TCurve::Assign(const TCurve& source)
{
    if (this == &source) return;
    *this = source;
}

}  // namespace tracely
