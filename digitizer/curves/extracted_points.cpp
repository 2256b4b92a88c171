/*
 * Adds found pixels to a curve as plain points and takes them out again. The curve is read into
 * rows, pixels already there are dropped, and the rest are sorted in and stored back; each refusal
 * comes before the curve's points and kind are changed. The returned TAddedPoints records the new
 * pixels and the earlier Kind and MinMax, from which RemoveAddedPoints undoes the addition.
 */
#include "curves/extracted_points.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "curves/curve_kind.h"
#include "curves/point_rows.h"
#include "model/messages.h"
#include "model/work.h"

namespace tracely {

namespace {

using TPixel = std::pair<int, int>;

std::string NoCurveText(int n, int count)
{
    return "There is no curve " + std::to_string(n) + " (the work has " + std::to_string(count) +
           (count == 1 ? " curve)" : " curves)");
}

}  // namespace

std::optional<TAddedPoints> AddExtractedPoints(TGrphWork& work, int curveNo,
                                               const std::vector<TExtractedPoint>& points, IMessages& messages)
{
    if (curveNo < 1 || curveNo > work.CurveCount) {
        messages.ShowError(NoCurveText(curveNo, work.CurveCount));
        return std::nullopt;
    }
    TCurve& curve = work.Curves[curveNo];
    // A curve holding pairs is refused; an empty one of kind 5 passes and takes the mode's kind
    // further down.
    if ((curve.MinMax || curve.Kind == CurveKind::MinMax) && curve.PointCount > 0) {
        messages.ShowError(kMinMaxCurveText);
        return std::nullopt;
    }
    const bool unsym = work.UnsymErr || curve.Kind >= CurveKind::Unsym;
    const TCurveMode mode = unsym ? TCurveMode::UnsymPoint : TCurveMode::Point;
    TPointRows rows(ModeList(mode));
    rows.LoadFrom(curve);
    const int pointCol = rows.ColumnOfSlot(TMarkSlot::P);

    std::set<TPixel> have;
    for (int i = 1; i <= rows.RowCount(); ++i) {
        int x = 0, y = 0;
        if (rows.CellPixel(i, pointCol, x, y)) have.insert({x, y});
    }
    TAddedPoints added;
    added.CurveNo = curveNo;
    added.KindBefore = curve.Kind;
    added.MinMaxBefore = curve.MinMax;
    std::vector<TPixel> fresh;
    for (const TExtractedPoint& p : points) {
        const TPixel px{static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y))};
        // The set grows with each new pixel, so of two found points at X 10.5 and 11.2 on one row,
        // both rounded to 11, the first is added and the second counts in AlreadyThere.
        if (have.insert(px).second) fresh.push_back(px);
        else ++added.AlreadyThere;
    }
    if (rows.RowCount() + static_cast<long long>(fresh.size()) > TCurve::MaxPoints) {
        messages.ShowError(kCurveFullText);
        return std::nullopt;
    }
    std::stable_sort(fresh.begin(), fresh.end(), [](const TPixel& a, const TPixel& b) { return a.first < b.first; });
    for (const TPixel& px : fresh) {
        rows.SetCell(rows.AddRow(), pointCol, CellText(px.first, px.second));
        TPnt p;
        p.X = PadCoord(px.first);
        p.Y = PadCoord(px.second);
        added.Points.push_back(std::move(p));
    }
    const std::int32_t kind = ModeKind(mode);
    // A curve of kind 4 becomes 1 and one of kind 7 becomes 6, each staying with the same list.
    if (curve.Kind != kind) {
        curve.Kind = kind;
        curve.MinMax = false;
    }
    rows.Sort();
    rows.StoreInto(curve);
    return added;
}

void RemoveAddedPoints(TGrphWork& work, const TAddedPoints& added)
{
    if (added.CurveNo < 1 || added.CurveNo > work.CurveCount) return;
    TCurve& curve = work.Curves[added.CurveNo];
    std::set<TPixel> gone;
    for (const TPnt& p : added.Points) {
        int x = 0, y = 0;
        if (ParseCell(CellText(p), x, y)) gone.insert({x, y});
    }
    const int n = std::clamp(curve.PointCount, 0, TCurve::MaxPoints);
    // Reading through a const reference picks the const operator[] of Points, leaving the writing
    // one to the move below.
    const TCurve& read = curve;
    int kept = 0;
    for (int i = 1; i <= n; ++i) {
        int x = 0, y = 0;
        if (ParseCell(CellText(read.Points[i].P), x, y) && gone.count({x, y})) continue;
        ++kept;
        // Closes the gaps in order: with point 2 of 4 gone, 3 moves to 2 and 4 to 3, then the
        // store is cut to 3.
        if (kept != i) curve.Points[kept] = read.Points[i];
    }
    curve.Points.Truncate(kept);
    curve.PointCount = kept;
    curve.Kind = added.KindBefore;
    curve.MinMax = added.MinMaxBefore;
}

}  // namespace tracely
