#pragma once
// A digitized data series: its points with error marks (or min-max pairs), the axes by
// which its pixels are read and the values of the additional variables.
#include <cstdint>
#include <string>

#include "curves/point_store.h"
#include "model/records.h"

namespace tracely {

class TCurve {
public:
    static constexpr int MaxPoints = TPointStore::Size;

    std::string Name;
    std::int32_t XAxis = 0;  // 1-based X axis number, 0 = none chosen
    std::int32_t YAxis = 0;
    bool MinMax = false;
    std::int32_t Kind = 0;   // 0..8, kind of marks last armed
    TColor Color = 0;
    std::int32_t PointCount = 0;
    OneBased<std::string, 2> Indep;
    // Points 1..PointCount, ascending by pixel X of the point (of the first point of a
    // pair); 20 bytes a point, taken only as points are written.
    TPointStore Points;

    // Resets every field but Color.
    void Clear();
    // Copies every field of another curve.
    void Assign(const TCurve& source);
};

}  // namespace tracely
