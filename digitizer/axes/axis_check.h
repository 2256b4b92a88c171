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

#include <vector>

namespace tracely {

class TAxDiscr;
class IMessages;

// "Check" on the tick page: sorts the ticks, runs the layout and step checks and, when
// both pass, computes Quant. Tells which result dialog to show and its top line.
struct TAxisCheckOutcome {
    std::int32_t Layout = -1;       // CheckTickLayout
    bool StepsOk = false;           // CheckValueSteps
    bool ShowQuantization = false;  // "Quantization Error" dialog, else "Axis Information"
    // "Axis Scale is OK", "WARNING: Only two ticks - low accuracy!" or "Error in Axis Scale ".
    std::string TopLine;
};
TAxisCheckOutcome CheckOneAxis(TAxDiscr& axis, bool isLinear, TAxisCheckResults& results, IMessages& messages);

// The underlined line of the "Quantization Error" dialog: QntErrorText and "%" on a
// logarithmic axis, or the unit shown in the panel on a linear one.
std::string QuantizationLine(const TAxDiscr& axis, bool isLinear, const std::string& unitText);

// "Linear" / "Logarithmic", the items of the scale box.
std::string ScaleBoxText(bool isLinear);
// Group caption of the "Axis Information" dialog: name + "; Scale: " + scale text.
std::string AxisInfoCaption(const TAxDiscr& axis, bool isLinear);

// One row of the "Axis Information" list. ValueDelta and Delta are empty in the last row.
struct TAxisInfoRow {
    std::string Value;
    std::string ValueDelta;
    std::string Coord;  // "X Coord" or "Y Coord"
    std::string Delta;  // "X Delta" or "Y Delta"
    bool operator==(const TAxisInfoRow&) const = default;
};
std::vector<TAxisInfoRow> AxisInfoRows(const TAxDiscr& axis, bool isLinear, const TAxisCheckResults& results);

// Value Delta texts: linear in general format (the shorter of fixed and scientific, at
// most 10 significant digits, exponent at least 4 digits), logarithmic in scientific
// format (5 significant digits, exponent at least 2 digits).
std::string FormatGeneral10(double x);
std::string FormatScientific5(double x);

}  // namespace tracely
