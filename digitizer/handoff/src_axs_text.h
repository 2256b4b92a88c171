#pragma once
// The texts of the SRC and AXS files (and of the second SRC file), built from the work
// in memory so that nothing is written before every line is known to be readable by
// the EXFOR compiler.
#include <string>

#include "model/work.h"

namespace tracely {

struct TSrcAxsText {
    std::string Src;
    std::string Axs;
    std::string Src2;       // the geometry with the second error points
    bool HasXErr2 = false;  // the second SRC file holds an "ERX" with a second X error point
    bool HasYErr2 = false;

    // Why the SRC and AXS files cannot be compiled (an axis with more than 28 ticks, a
    // pixel coordinate above 9999); empty when they can.
    std::string Refusal;
    // The same for the lines that only the second SRC file holds.
    std::string Refusal2;
    // A coordinate on a line to be written that is no pixel coordinate (empty, blank,
    // signed, not digits alone), or a curve that names an axis slot that does not
    // exist: the files cannot be formed at all. The reason names the axis or the curve
    // and the point.
    bool Undetermined = false;
    std::string UndeterminedReason;
    // The same for the lines that only the second SRC file holds.
    std::string UndeterminedReason2;

    // The axis tables with the tick adjustment applied (ticks three in a row on one
    // pixel row of an X axis, or one column of a Y axis, are moved by one pixel), as
    // the SRC file holds them. The work keeps the ticks as they were clicked.
    OneBased<TAxDiscr, TGrphWork::MaxAxes> XAxes;
    OneBased<TAxDiscr, TGrphWork::MaxAxes> YAxes;
};

// The compiler keeps the basic points and ticks of an axis block in one table of 30.
inline constexpr int kMaxCompiledTicks = 28;
// Point lines hold pixel coordinates in four columns each.
inline constexpr int kMaxPixelCoord = 9999;

// Builds the three texts, every line ended by CR LF. Every pixel coordinate is written
// as the four-digit number it reads as ("96" as "0096"). The work is not changed.
TSrcAxsText BuildSrcAxsText(const TGrphWork& work);

}  // namespace tracely
