#pragma once
// Plain records of the work. Every text is kept as the 8-bit bytes the user typed or the
// program wrote; pixel coordinates are decimal text padded with "0" to four digits, and
// an empty text means "not set".
#include <cstdint>
#include <string>

#include "one_based.h"
#include "short_text.h"

namespace tracely {

// 0x00BBGGRR, the colour form of the drawing code and of the project file.
using TColor = std::int32_t;

struct TPnt {
    TShortText X;
    TShortText Y;
    bool Complete() const { return !X.empty() && !Y.empty(); }
    bool operator==(const TPnt&) const = default;
};

struct TVarDiscr {
    std::string Heading;
    std::string Units;
    bool operator==(const TVarDiscr&) const = default;
};

struct TVarAxDiscr {
    std::string Heading;
    std::string Units;
    std::int32_t Scale = 0;  // 0 linear ("LIN"), 1 logarithmic ("LOG")
    bool operator==(const TVarAxDiscr&) const = default;
};

// A point of an axis: pixel position and the value printed there.
struct TAxPnt {
    std::string X;
    std::string Y;
    std::string Value;
    // Complete when both pixel coordinates are set (the value may still be missing).
    bool Complete() const { return !X.empty() && !Y.empty(); }
    bool operator==(const TAxPnt&) const = default;
};

// A curve point with its X and Y error marks. In a min-max pair ErrY[1] is the first
// point, ErrY[2] the second, and P stays empty.
struct TCrvPnt {
    TPnt P;
    OneBased<TPnt, 2> ErrX;
    OneBased<TPnt, 2> ErrY;
    bool operator==(const TCrvPnt&) const = default;
};

// Writes a pixel coordinate the way the digitizer stores it: at least four digits,
// left-padded with "0" (45 -> "0045").
std::string PadCoord(int value);

}  // namespace tracely
