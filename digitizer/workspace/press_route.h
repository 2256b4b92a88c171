#pragma once
// Where a press on the picture goes. Normally it goes to the input modes (through the
// click rules of the digitizing state); while the "Points by Colour" dialog waits for a
// colour or for a region, the left button serves the dialog instead and the other
// buttons do nothing, so that no point is added to a curve by mistake meanwhile.
#include "workspace/click_rules.h"

namespace tracely {

enum class TPressRoute {
    InputModes,  // the click rules and the input modes, as always
    PickColour,  // the colour of the pixel goes to the extraction dialog
    DragRegion,  // a rubber band starts; the rectangle dragged goes to the dialog
    Ignore,      // nothing happens
};

// `pickingColour` and `draggingRegion`: the dialog is open and waits for a colour or a
// region (picking wins when both are asked). `keyboard`: Enter or Space on the view
// rather than a button, which picks a colour as a left click would, but cannot drag.
TPressRoute RouteOfPress(bool pickingColour, bool draggingRegion, TMouseButton button, bool keyboard = false);

}  // namespace tracely
