/*
 * Decides what a mouse press on the picture does and carries it out. PressEffect chooses from the
 * state, the button and the position without touching anything; PressOnPicture then calls the
 * magnifier, the input modes or both. An empty result means that no click reached the modes.
 */
#include "workspace/click_rules.h"

namespace tracely {

bool InClickBounds(int px, int py, int width, int height)
{
    return px >= 0 && py >= 0 && px <= width && py <= height;
}

TPressEffect PressEffect(int digitState, bool mouseInImage, TMouseButton button, bool inBounds)
{
    if (!mouseInImage) return TPressEffect::None;
    switch (digitState) {
    // Looking does not depend on inBounds; in this state the left button does nothing.
    case 1: return button == TMouseButton::Right ? TPressEffect::Look : TPressEffect::None;
    case 2:
        if (!inBounds) return TPressEffect::None;
        return button == TMouseButton::Right ? TPressEffect::Refine : TPressEffect::Offer;
    default: return TPressEffect::None;
    }
}

std::optional<TInputResult> PressOnPicture(TInputModes& modes, IMagnifier& magnifier, bool mouseInImage,
                                           TMouseButton button, int px, int py, int width, int height)
{
    const TPressEffect effect =
        PressEffect(modes.DigitState(), mouseInImage, button, InClickBounds(px, py, width, height));
    int dx = 0, dy = 0;
    switch (effect) {
    case TPressEffect::None: return std::nullopt;
    case TPressEffect::Look:
        magnifier.Magnify(px, py, dx, dy);
        return std::nullopt;
    case TPressEffect::Refine:
        // When Magnify returns false the press is dropped; otherwise its offset moves the pixel
        // before the click is offered.
        if (!magnifier.Magnify(px, py, dx, dy)) return std::nullopt;
        px += dx;
        py += dy;
        break;
    case TPressEffect::Offer: break;
    }
    // A refined pixel beyond the picture's edge is refused by the modes themselves.
    return modes.Click(px, py);
}

}  // namespace tracely
