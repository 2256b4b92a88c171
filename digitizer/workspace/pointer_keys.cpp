#include "workspace/pointer_keys.h"

#include <cstdlib>

namespace tracely {

namespace {

// Along one direction: from logical coordinate `from`, whose pixel is pixelOf(from), to
// the logical coordinate that shows pixel pixelOf(from) + d.
template <class PixelOf>
int Step(int from, int d, PixelOf pixelOf)
{
    if (d == 0) return from;
    const int sign = d > 0 ? 1 : -1;
    const int target = pixelOf(from) + d;
    // The first logical pixel in the direction that reaches the target (at a zoom of at
    // most 10, a hundred picture pixels lie within 1000 logical pixels).
    int at = from + sign;
    for (int guard = 0; guard < 2000 && sign * (pixelOf(at) - target) < 0; ++guard) at += sign;
    if (pixelOf(at) != target) return at;  // the target has no logical pixel of its own
    // The middle of the logical pixels that show the target.
    int far = at;
    while (std::abs(far - at) < 2000 && pixelOf(far + sign) == target) far += sign;
    return at + (far - at) / 2;
}

}  // namespace

QPoint PointerAfterStep(const TViewGeometry& g, QPoint viewPos, int dx, int dy)
{
    const int x = Step(viewPos.x(), dx, [&](int v) { return g.PictureX(v); });
    const int y = Step(viewPos.y(), dy, [&](int v) { return g.PictureY(v); });
    return {x, y};
}

}  // namespace tracely
