#pragma once
// What a mouse button pressed over the picture does, by the digitizing state: in state 1
// the right button only looks through the magnifier; in state 2 a press inside the
// picture (its far edges included) is offered to the input modes, after the magnifier
// has refined it when the right button opened it.
#include <optional>

#include "workspace/input_modes.h"

namespace tracely {

enum class TMouseButton { Left, Right, Middle };

enum class TPressEffect {
    None,    // nothing happens
    Look,    // the magnifier opens at the pixel and changes nothing
    Refine,  // the magnifier opens; OK moves the pixel by its offset and offers it
    Offer,   // the pixel is offered to the input modes as it is
};

// A pixel counts when 0 <= px <= width and 0 <= py <= height: the limits themselves
// are included, although no picture pixel lies on them.
bool InClickBounds(int px, int py, int width, int height);

TPressEffect PressEffect(int digitState, bool mouseInImage, TMouseButton button, bool inBounds);

// The magnifier around a picture pixel: true when closed with OK, with the offset of the
// chosen cell.
class IMagnifier {
public:
    virtual ~IMagnifier() = default;
    virtual bool Magnify(int x, int y, int& dx, int& dy) = 0;
};

// Carries out a press at picture pixel (px, py) of a picture `width` x `height`: the
// magnifier when the rules call for it, then the click offered to the modes. Nothing
// comes back when no click reached the modes.
std::optional<TInputResult> PressOnPicture(TInputModes& modes, IMagnifier& magnifier, bool mouseInImage,
                                           TMouseButton button, int px, int py, int width, int height);

}  // namespace tracely
