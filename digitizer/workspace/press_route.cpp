/*
 * Tests the cases in order, so picking wins over dragging, and a mouse button other than the left
 * is ignored before either.
 */
#include "workspace/press_route.h"

namespace tracely {

TPressRoute RouteOfPress(bool pickingColour, bool draggingRegion, TMouseButton button, bool keyboard)
{
    if (!pickingColour && !draggingRegion) return TPressRoute::InputModes;
    if (!keyboard && button != TMouseButton::Left) return TPressRoute::Ignore;
    if (pickingColour) return TPressRoute::PickColour;
    return keyboard ? TPressRoute::Ignore : TPressRoute::DragRegion;
}

}  // namespace tracely
