#pragma once
// Axis description: basic points (the axis line), scale points (input of the automatic
// tick calculation) and up to 30 ticks, the calibration proper.
#include <cstdint>
#include <string>

#include "model/records.h"

namespace tracely {

class TAxDiscr {
public:
    static constexpr int MaxTicks = 30;

    std::string Name;
    TPnt BasicStart;
    TPnt BasicEnd;
    TAxPnt ScaleLast;   // note the order: "Last" is stored before "First"
    TAxPnt ScaleFirst;
    TColor Color = 0;
    std::string TickInc = "1";
    bool AutoInc = false;
    std::int32_t IncMode = 0;  // 0 add ("+"), 1 multiply ("x")
    bool IsX = true;
    OneBased<TAxPnt, MaxTicks> Ticks;
    std::int32_t TickCount = 0;
    float Quant = 0.0f;
    std::int32_t TickNumber = 1;
    bool InUse = false;

    // Resets every field but Color and IsX.
    void Clear();
    // Copies every field of another axis, InUse, Color and IsX included.
    void Assign(const TAxDiscr& source) { *this = source; }

    // Blank: both basic points and both scale points incomplete, and no tick.
    bool Blank() const;

    bool operator==(const TAxDiscr&) const = default;
};

}  // namespace tracely
