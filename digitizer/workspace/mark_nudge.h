#pragma once
// Alt+arrow: the point or mark selected in a list moves by one picture pixel, in the
// work and on the picture (its mark erased where it was and drawn where it goes). The
// point stays within the click bounds of the picture (0..width, 0..height).
#include <QSize>

#include "axes/axis_panel_logic.h"
#include "curves/curve_editor.h"
#include "workspace/input_requests.h"

namespace tracely {

// Which point of an axis moves.
enum class TAxisPoint { Tick, BasicStart, BasicEnd, ScaleFirst, ScaleLast };

// Moves a point of the axis the panel shows (for a tick: the selected row) by (dx, dy);
// the axis's marks are drawn again where the old mark was erased, and a highlighted
// tick keeps its highlight. Nothing happens without such a point.
TAxisPanelEffect NudgeAxisPoint(TAxisPanelLogic& panel, TAxisPoint which, int dx, int dy, QSize picture);

// Moves the mark in column `column` of the selected row of the list the editor shows
// (the row's point for column 0). The row shows highlighted while it is the highlighted
// row. Nothing happens for an empty cell.
TInputResult NudgeCell(TCurveEditor& editor, int column, int dx, int dy, QSize picture, TColor lastPointColor);

}  // namespace tracely
