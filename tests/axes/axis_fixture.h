#pragma once
#include <string>
#include <utility>
#include <vector>

#include "axes/ax_discr.h"
#include "model/records.h"

namespace tracely::test {

// An axis whose ticks lie at the given coordinates along it (X of an X axis, Y of a
// Y axis), each with its value text; basic points set.
inline TAxDiscr AxisWithTicks(const std::vector<std::pair<int, std::string>>& ticks, bool isX = true)
{
    TAxDiscr a;
    a.IsX = isX;
    a.Name = isX ? "X Axis 1" : "Y Axis 1";
    a.BasicStart = {"0010", "0400"};
    a.BasicEnd = {"0500", "0400"};
    for (const auto& [c, v] : ticks) {
        TAxPnt t;
        t.X = isX ? PadCoord(c) : "0050";
        t.Y = isX ? "0400" : PadCoord(c);
        t.Value = v;
        a.AddTick(t);
    }
    return a;
}

}  // namespace tracely::test
