#pragma once
// Digitizing from the keyboard while the mouse pointer is over the picture: an arrow key
// moves the pointer by one picture pixel (Shift: ten), and Enter clicks there. The
// pointer is placed in whole logical pixels of the screen, so at a zoom below 1, where a
// logical pixel shows several picture pixels, a step moves it by one logical pixel.
#include <QPoint>

#include "workspace/view_geometry.h"

namespace tracely {

// One picture pixel, or ten with Shift.
inline constexpr int kPointerStep = 1;
inline constexpr int kPointerShiftStep = 10;

// The view position (logical pixels) of the pointer after moving it from `viewPos` by
// (dx, dy) picture pixels: the middle of the target pixel's logical pixels, or the next
// logical pixel in that direction when no logical pixel shows the target alone.
QPoint PointerAfterStep(const TViewGeometry& g, QPoint viewPos, int dx, int dy);

}  // namespace tracely
