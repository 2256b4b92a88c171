#pragma once
// The largest work a project holds, for the benchmarks that save, load or start with it:
// two pictures of 4000 x 3000 and 50 curves of 40000 points, each with a y error mark.
#include <QImage>
#include <string>

#include "model/records.h"
#include "model/session.h"

namespace tracely {

inline void FillLargestWork(TDigitizerSession& s)
{
    s.ResetWork("/pics/big.png", 0);
    TGrphWork& w = s.Work();
    w.EntryNo = "B0001";
    w.XAxisCount = w.YAxisCount = 1;
    w.CurveCount = TGrphWork::MaxCurves;
    for (int c = 1; c <= w.CurveCount; ++c) {
        TCurve& curve = w.Curves[c];
        curve.Name = "curve " + std::to_string(c);
        curve.XAxis = curve.YAxis = 1;
        curve.Kind = 2;
        curve.PointCount = TCurve::MaxPoints;
        for (int p = 1; p <= curve.PointCount; ++p) {
            TCrvPnt pt;
            pt.P = {PadCoord(p % 4000), PadCoord((p * 7) % 3000)};
            pt.ErrY[1] = {pt.P.X, PadCoord((p * 7 + 5) % 3000)};
            curve.Points[p] = pt;
        }
    }
    QImage a(4000, 3000, QImage::Format_ARGB32), b(4000, 3000, QImage::Format_ARGB32);
    a.fill(0xFF336699);
    b.fill(0xFF996633);
    s.Pictures.Displayed = a;
    s.Pictures.Unmarked = b;
}

}  // namespace tracely
