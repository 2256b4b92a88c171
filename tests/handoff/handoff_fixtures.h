#pragma once
// Small works for the hand-off tests, each holding what one golden SRC/AXS pair shows.
#include <string>
#include <vector>

#include "model/work.h"

namespace tracely::test {

inline TPnt Pt(const std::string& x, const std::string& y) { return TPnt{x, y}; }

inline void SetTicks(TAxDiscr& a, const std::vector<TAxPnt>& ticks)
{
    a.TickCount = static_cast<int>(ticks.size());
    for (int i = 1; i <= a.TickCount; ++i) a.Ticks[i] = ticks[static_cast<std::size_t>(i - 1)];
}

inline TCrvPnt Point(TPnt p, TPnt errX1 = {}, TPnt errY1 = {}, TPnt errX2 = {}, TPnt errY2 = {})
{
    TCrvPnt c;
    c.P = p;
    c.ErrX[1] = errX1;
    c.ErrX[2] = errX2;
    c.ErrY[1] = errY1;
    c.ErrY[2] = errY2;
    return c;
}

inline TCrvPnt Pair(TPnt lo, TPnt hi) { return Point({}, {}, lo, {}, hi); }

inline void SetPoints(TCurve& c, const std::vector<TCrvPnt>& points)
{
    c.PointCount = static_cast<int>(points.size());
    for (int i = 1; i <= c.PointCount; ++i) c.Points[i] = points[static_cast<std::size_t>(i - 1)];
}

// Entry 12345: one additional variable; a linear X axis whose ticks lie on one pixel row
// (the third is moved to row 501) and a logarithmic Y axis on one column; a symmetric
// curve with X and Y marks and a min-max curve (its unfinished pair is not written),
// both on the same two axes.
inline void SymmetricWork(TGrphWork& w)
{
    w.Reset("", 1);
    w.EntryNo = "12345";
    w.VarCount = 1;
    w.Vars[1] = {"ANG", "ADEG"};
    w.XVar = {"EN", "MEV", 0};
    w.YVar = {"DATA", "MB", 1};

    w.XAxisCount = 1;
    TAxDiscr& x = w.XAxes[1];
    x.Name = "X Axis 1";
    x.BasicStart = Pt("0100", "0500");
    x.BasicEnd = Pt("0400", "0500");
    SetTicks(x, {{"0100", "0500", "0"}, {"0200", "0500", "5"}, {"0300", "0500", "10"}, {"0400", "0500", "15"}});
    x.InUse = true;

    w.YAxisCount = 1;
    TAxDiscr& y = w.YAxes[1];
    y.Name = "Y Axis 1";
    y.BasicStart = Pt("0100", "0500");
    y.BasicEnd = Pt("0100", "0100");
    SetTicks(y, {{"0100", "0500", "1"}, {"0100", "0300", "10"}, {"0100", "0100", "100"}});
    y.InUse = true;

    w.CurveCount = 2;
    TCurve& a = w.Curves[1];
    a.Name = "Curve A";
    a.XAxis = a.YAxis = 1;
    a.Kind = 2;
    a.Indep[1] = "30";
    SetPoints(a, {Point(Pt("0150", "0400"), Pt("0160", "0400"), Pt("0150", "0390")),
                  Point(Pt("0250", "0350"), {}, Pt("0250", "0340")),
                  Point(Pt("0350", "0300"))});
    TCurve& b = w.Curves[2];
    b.Name = "Range B";
    b.XAxis = b.YAxis = 1;
    b.MinMax = true;
    b.Kind = 5;
    b.Indep[1] = "60";
    SetPoints(b, {Pair(Pt("0200", "0420"), Pt("0202", "0380")), Pair(Pt("0300", "0410"), {})});
}

// Entry A0001: no additional variable, one curve of the unsymmetric kind with first and
// second error points.
inline void UnsymmetricWork(TGrphWork& w)
{
    w.Reset("", 1);
    w.EntryNo = "A0001";
    w.XVar = {"EN", "KEV", 0};
    w.YVar = {"CS", "B", 0};
    w.UnsymErr = true;

    w.XAxisCount = 1;
    TAxDiscr& x = w.XAxes[1];
    x.Name = "X Axis 1";
    x.BasicStart = Pt("0100", "0600");
    x.BasicEnd = Pt("0500", "0604");
    SetTicks(x, {{"0100", "0600", "0.0"}, {"0300", "0602", "1.0"}, {"0500", "0604", "2.0"}});
    x.InUse = true;

    w.YAxisCount = 1;
    TAxDiscr& y = w.YAxes[1];
    y.Name = "Y Axis 1";
    y.BasicStart = Pt("0100", "0600");
    y.BasicEnd = Pt("0100", "0200");
    SetTicks(y, {{"0100", "0600", "0"}, {"0098", "0400", "50"}, {"0100", "0200", "100"}});
    y.InUse = true;

    w.CurveCount = 1;
    TCurve& c = w.Curves[1];
    c.Name = "Unsym C";
    c.XAxis = c.YAxis = 1;
    c.Kind = 6;
    SetPoints(c, {Point(Pt("0200", "0500"), Pt("0190", "0500"), Pt("0200", "0510"), Pt("0215", "0500"),
                        Pt("0200", "0480")),
                  Point(Pt("0400", "0300"), {}, Pt("0400", "0310"), {}, Pt("0400", "0290"))});
}

}  // namespace tracely::test
