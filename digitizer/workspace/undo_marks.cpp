/*
 * Turns list rows and axis contents into mark requests, appended to the caller's vector; nothing
 * here draws. Coordinates are held as text, so each helper parses them first, and a point or cell
 * that cannot be parsed simply adds no request. Deleting or drawing a whole axis walks its basic
 * points, scale points and ticks, while the diff works out which of these differ between two
 * contents and puts all its erases ahead of its draws.
 */
#include "workspace/undo_marks.h"

#include <algorithm>
#include <utility>

#include "axes/number_text.h"
#include "workspace/input_modes.h"

namespace tracely {

namespace {

bool PixelOf(const std::string& xs, const std::string& ys, int& x, int& y)
{
    // When the second text fails, x may already be written, so callers use the pair only on true.
    return ParseCoord(xs, x) && ParseCoord(ys, y);
}

TMarkRequest Request(TMarkOp op, TMarkShape shape, TColor color, int x, int y)
{
    // An erase carries colour 0. The last two numbers are the second end, which only the spans and
    // lines built in BasicMarks fill in.
    return {op, shape, op == TMarkOp::Draw ? color : 0, x, y, 0, 0};
}

TMarkShape StrokeOf(const TAxDiscr& axis) { return axis.IsX ? TMarkShape::VMark : TMarkShape::HMark; }

void PointMark(const TAxDiscr& axis, const TAxPnt& p, TMarkOp op, TColor color, std::vector<TMarkRequest>& out)
{
    int x = 0, y = 0;
    if (PixelOf(p.X, p.Y, x, y)) out.push_back(Request(op, StrokeOf(axis), color, x, y));
}

// The crosses of the basic points and, when both are set, the axis line (erased as the
// span between them).
void BasicMarks(const TAxDiscr& a, TMarkOp op, TColor color, std::vector<TMarkRequest>& out)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const bool hasStart = PixelOf(a.BasicStart.X, a.BasicStart.Y, x1, y1);
    const bool hasEnd = PixelOf(a.BasicEnd.X, a.BasicEnd.Y, x2, y2);
    if (hasStart) out.push_back(Request(op, TMarkShape::Cross, color, x1, y1));
    if (op == TMarkOp::Erase && hasStart && hasEnd)
        out.push_back({op, a.IsX ? TMarkShape::SpanX : TMarkShape::SpanY, 0, x1, y1, x2, y2});
    if (hasEnd) out.push_back(Request(op, TMarkShape::Cross, color, x2, y2));
    if (op == TMarkOp::Draw && hasStart && hasEnd) out.push_back({op, TMarkShape::Line, color, x1, y1, x2, y2});
}

using TPixel = std::pair<int, int>;

std::vector<TPixel> TickPixels(const TAxDiscr& a)
{
    std::vector<TPixel> out;
    for (int i = 1; i <= a.UsedTickCount(); ++i) {
        int x = 0, y = 0;
        if (PixelOf(a.Ticks[i].X, a.Ticks[i].Y, x, y)) out.emplace_back(x, y);
    }
    // std::set_difference in Missing needs sorted input. Sorting also makes ticks that merely
    // changed places in the list count as unchanged.
    std::sort(out.begin(), out.end());
    return out;
}

// The pixels of `a` that `b` lacks, counted with their repetitions.
std::vector<TPixel> Missing(const std::vector<TPixel>& a, const std::vector<TPixel>& b)
{
    std::vector<TPixel> out;
    // With (5, 9) twice in `a` and once in `b`, one (5, 9) is left over.
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

// Compares the coordinate texts alone, so nothing else in a point makes its mark count as moved.
bool SamePlace(const TAxPnt& a, const TAxPnt& b) { return a.X == b.X && a.Y == b.Y; }

}  // namespace

void CellMark(TRowList list, int column, const std::string& cell, TMarkOp op, TColor color,
              std::vector<TMarkRequest>& out)
{
    int x = 0, y = 0;
    if (!ParseCell(cell, x, y)) return;
    // Built without rows, just to map the column to its slot, which together with the list picks
    // the shape.
    const TPointRows shape(list);
    out.push_back(Request(op, MarkShapeOf(list, shape.SlotOfColumn(column)), color, x, y));
}

void RowCellMarks(TRowList list, const std::vector<std::string>& cells, TMarkOp op, TColor color,
                  std::vector<TMarkRequest>& out)
{
    for (std::size_t c = 0; c < cells.size(); ++c) CellMark(list, static_cast<int>(c), cells[c], op, color, out);
}

void RowCellMarks(const TPointRows& rows, int row, TMarkOp op, TColor color, std::vector<TMarkRequest>& out)
{
    for (int c = 0; c < rows.ColumnCount(); ++c) {
        int x = 0, y = 0;
        if (rows.CellPixel(row, c, x, y))
            out.push_back(Request(op, MarkShapeOf(rows.List(), rows.SlotOfColumn(c)), color, x, y));
    }
}

void TickMark(const TAxDiscr& axis, int row, TMarkOp op, TColor color, std::vector<TMarkRequest>& out)
{
    // Ticks count from 1, so row 0 and rows past the used ones add nothing.
    if (row < 1 || row > axis.UsedTickCount()) return;
    PointMark(axis, axis.Ticks[row], op, color, out);
}

void AxisMarks(const TAxDiscr& axis, TMarkOp op, std::vector<TMarkRequest>& out)
{
    BasicMarks(axis, op, axis.Color, out);
    PointMark(axis, axis.ScaleFirst, op, axis.Color, out);
    PointMark(axis, axis.ScaleLast, op, axis.Color, out);
    for (int i = 1; i <= axis.UsedTickCount(); ++i) TickMark(axis, i, op, axis.Color, out);
}

void AxisMarkDiff(const TAxDiscr& from, const TAxDiscr& to, bool automaticPage, bool repair,
                  std::vector<TMarkRequest>& out)
{
    const bool basicMoved = !(from.BasicStart == to.BasicStart) || !(from.BasicEnd == to.BasicEnd);
    const bool firstMoved = !SamePlace(from.ScaleFirst, to.ScaleFirst);
    const bool lastMoved = !SamePlace(from.ScaleLast, to.ScaleLast);
    // Ticks are compared by pixel, not by row: going from ticks at x 10, 20, 30 to 10, 30 on one
    // line leaves only the 20 in `gone` and nothing in `came`, although the last tick changed its
    // row.
    const std::vector<TPixel> ticksFrom = TickPixels(from), ticksTo = TickPixels(to);
    const std::vector<TPixel> gone = Missing(ticksFrom, ticksTo);
    const std::vector<TPixel> came = Missing(ticksTo, ticksFrom);

    // The caller's vector may already hold requests, so an erase shows as growth from this size,
    // not as a non-empty vector.
    const std::size_t before = out.size();
    if (basicMoved) BasicMarks(from, TMarkOp::Erase, 0, out);
    if (firstMoved) PointMark(from, from.ScaleFirst, TMarkOp::Erase, 0, out);
    if (lastMoved) PointMark(from, from.ScaleLast, TMarkOp::Erase, 0, out);
    for (const TPixel& p : gone) out.push_back(Request(TMarkOp::Erase, StrokeOf(from), 0, p.first, p.second));
    // True only if an erase was really queued: a basic point set for the first time counts as
    // moved but has no old mark to remove, so it triggers no full redraw.
    const bool erased = repair && out.size() > before;

    const bool recoloured = from.Color != to.Color;
    const TColor c = to.Color;
    if (erased || basicMoved || recoloured) BasicMarks(to, TMarkOp::Draw, c, out);
    if (erased || firstMoved || (recoloured && automaticPage)) PointMark(to, to.ScaleFirst, TMarkOp::Draw, c, out);
    if (erased || lastMoved || (recoloured && automaticPage)) PointMark(to, to.ScaleLast, TMarkOp::Draw, c, out);
    // The full loop already includes the ticks in `came`, hence the either-or: running both would
    // request those strokes twice.
    if (erased || (recoloured && !automaticPage)) {
        for (int i = 1; i <= to.UsedTickCount(); ++i) TickMark(to, i, TMarkOp::Draw, c, out);
    } else {
        for (const TPixel& p : came) out.push_back(Request(TMarkOp::Draw, StrokeOf(to), c, p.first, p.second));
    }
}

}  // namespace tracely
