/*
 * Shifts one stored point by a pixel offset and queues the mark requests that show it. Both
 * functions compute the new position first, return an empty result if nothing changes, and only
 * then write the data.
 */
#include "workspace/mark_nudge.h"

#include <algorithm>

#include "axes/number_text.h"
#include "workspace/undo_marks.h"

namespace tracely {

namespace {

// The point moved, or false when it is not set.
template <class Point>
bool Move(Point& p, int dx, int dy, QSize picture)
{
    int x = 0, y = 0;
    // Both coordinates must parse before either is written, so a false return leaves the point
    // untouched.
    if (!ParseCoord(p.X, x) || !ParseCoord(p.Y, y)) return false;
    p.X = PadCoord(std::clamp(x + dx, 0, picture.width()));
    p.Y = PadCoord(std::clamp(y + dy, 0, picture.height()));
    return true;
}

}  // namespace

TAxisPanelEffect NudgeAxisPoint(TAxisPanelLogic& panel, TAxisPoint which, int dx, int dy, QSize picture)
{
    TAxisPanelEffect e;
    TAxDiscr* axis = panel.Axis();
    if (!axis) return e;
    TAxDiscr moved = *axis;
    bool ok = false;
    switch (which) {
    case TAxisPoint::Tick: {
        const int row = panel.SelectedTick();
        // Rows count from 1; the range test short-circuits before Ticks is indexed.
        ok = row >= 1 && row <= moved.UsedTickCount() && Move(moved.Ticks[row], dx, dy, picture);
        break;
    }
    case TAxisPoint::BasicStart: ok = Move(moved.BasicStart, dx, dy, picture); break;
    case TAxisPoint::BasicEnd: ok = Move(moved.BasicEnd, dx, dy, picture); break;
    case TAxisPoint::ScaleFirst: ok = Move(moved.ScaleFirst, dx, dy, picture); break;
    case TAxisPoint::ScaleLast: ok = Move(moved.ScaleLast, dx, dy, picture); break;
    }
    // A point at the border can clamp back onto itself: x = 0 with dx = -1 stays 0.
    if (!ok || moved == *axis) return e;
    // Compares old with new, so it must run before *axis is overwritten.
    AxisMarkDiff(*axis, moved, panel.AutomaticPage(), true, e.Marks);
    *axis = moved;
    // Queued last, so the highlight colour goes over whatever the diff drew.
    if (const int h = panel.HighlightedTick()) TickMark(*axis, h, TMarkOp::Draw, panel.HighlightColor(), e.Marks);
    e.ProcessingChanged = true;
    return e;
}

TInputResult NudgeCell(TCurveEditor& editor, int column, int dx, int dy, QSize picture, TColor lastPointColor)
{
    TInputResult r;
    TPointRows& rows = editor.Current();
    const int row = rows.Selected;
    if (row < 1 || row > rows.RowCount() || column < 0 || column >= rows.ColumnCount()) return r;
    const std::string old = rows.Cell(row, column);
    int x = 0, y = 0;
    if (!ParseCell(old, x, y)) return r;
    const std::string now =
        CellText(std::clamp(x + dx, 0, picture.width()), std::clamp(y + dy, 0, picture.height()));
    if (now == old) return r;
    // Erase precedes draw because marks one pixel apart overlap, and a later erase would cut into
    // the new one.
    CellMark(rows.List(), column, old, TMarkOp::Erase, 0, r.Marks);
    rows.SetCell(row, column, now);
    CellMark(rows.List(), column, now, TMarkOp::Draw, row == rows.Highlighted ? lastPointColor : editor.Color, r.Marks);
    r.RowsChanged = true;
    return r;
}

}  // namespace tracely
