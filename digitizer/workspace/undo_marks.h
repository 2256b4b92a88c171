#pragma once
// The marks an undone or redone change draws and erases. They are the marks the
// change itself would make: a row of a curve list erased as "Delete" erases it and drawn
// as its clicks drew it; an axis taken from one content to another with its crosses,
// line and strokes erased where they went away and drawn where they came.
#include <string>
#include <vector>

#include "axes/ax_discr.h"
#include "curves/point_rows.h"
#include "workspace/input_requests.h"

namespace tracely {

// The marks of the cells of one row of a list (empty or unreadable cells draw nothing).
void RowCellMarks(TRowList list, const std::vector<std::string>& cells, TMarkOp op, TColor color,
                  std::vector<TMarkRequest>& out);
// The marks of the cells of row `row` of a list, read from its packed cells.
void RowCellMarks(const TPointRows& rows, int row, TMarkOp op, TColor color, std::vector<TMarkRequest>& out);
// The mark of one cell of a list.
void CellMark(TRowList list, int column, const std::string& cell, TMarkOp op, TColor color,
              std::vector<TMarkRequest>& out);

// The stroke of tick `row` (1-based) of an axis: upwards on an X axis, to the right on
// a Y axis.
void TickMark(const TAxDiscr& axis, int row, TMarkOp op, TColor color, std::vector<TMarkRequest>& out);

// Every mark of an axis in its colour: the basic crosses and the axis line, the two
// scale points and the ticks (what deleting the axis erases).
void AxisMarks(const TAxDiscr& axis, TMarkOp op, std::vector<TMarkRequest>& out);

// The marks that take the picture from axis `from` to axis `to` (the same slot): marks
// whose points went away or moved are erased and the marks that came are drawn. A new
// colour redraws the basic points and the ticks, or the scale points when
// `automaticPage` (as the colour box does). With `repair`, every mark of `to` is drawn
// again after an erase, since the erased areas may have taken pixels of its other marks
// (a tick's stroke lies on the axis line): an undone tick leaves no gap in the line.
void AxisMarkDiff(const TAxDiscr& from, const TAxDiscr& to, bool automaticPage, bool repair,
                  std::vector<TMarkRequest>& out);

}  // namespace tracely
