#include "ax_discr.h"

namespace tracely {

void TAxDiscr::Clear()
{
    TAxDiscr fresh;
    fresh.Color = Color;
    fresh.IsX = IsX;
    *this = fresh;
}

bool TAxDiscr::Blank() const
{
    return !BasicStart.Complete() && !BasicEnd.Complete() && !ScaleFirst.Complete() &&
           !ScaleLast.Complete() && TickCount == 0;
}

}  // namespace tracely
