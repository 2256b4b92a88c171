#pragma once
// Working results of the last check of an axis, read by the "Axis Information" dialog.
// Slots are numbered from 1; after a check of n ticks slots 1..n-1 hold the steps.
#include <cstdint>
#include <string>

#include "model/one_based.h"

namespace tracely {

struct TAxisCheckResults {
    static constexpr int Size = 50;
    // Linear: value(i+1) - value(i); logarithmic: value(i+1) / value(i).
    OneBased<float, Size> ValDelta;
    // coordinate(i+1) - coordinate(i).
    OneBased<std::int32_t, Size> PixDelta;
    // Linear: value(n) - value(1); logarithmic: log10 value(n) - log10 value(1).
    float ValueSpan = 0.0f;
    // coordinate(n) - coordinate(1).
    float PixelSpan = 0.0f;
    // Why the last check found the scale degenerate; empty when it did not.
    std::string ScaleError;
};

}  // namespace tracely
