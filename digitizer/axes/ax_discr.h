#pragma once
// Axis description: basic points (the axis line), scale points (input of the automatic
// tick calculation) and up to 30 ticks, the calibration proper.
#include <cstdint>
#include <string>
#include <vector>

#include "model/records.h"

namespace tracely {

class IMessages;
struct TAxisCheckResults;

class TAxDiscr {
public:
    static constexpr int MaxTicks = 30;
    static constexpr TColor NewAxisColor = 0x00FF00;  // lime, for both directions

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

    // Makes a cleared slot the new axis number `number` of its direction:
    // "X Axis n" / "Y Axis n", lime, not in use.
    void InitAsNew(int number);

    // TickCount limited to 0..30, so that a damaged count never reads past the table.
    int UsedTickCount() const;
    // The ticks 1..UsedTickCount() as rows, and back (at most 30 rows are taken;
    // slots above the count are emptied).
    std::vector<TAxPnt> TickRows() const;
    void SetTickRows(const std::vector<TAxPnt>& rows);
    // Appends a tick; false when the table already holds 30.
    bool AddTick(const TAxPnt& tick);
    // Sorts the ticks ascending by value (the order of the tick list).
    void SortTicks();

    // The checks of a calibration. isLinear is the scale of the direction's variable.
    // Each fills `results` with its working values (for the "Axis Information" dialog).
    //  -1 fewer than two ticks (an "ERROR" box was shown), 0 a tick off the scale or a
    //  degenerate scale (results.ScaleError tells why), 1 correct, 2 only two ticks.
    std::int32_t CheckTickLayout(bool isLinear, TAxisCheckResults& results, IMessages& messages) const;
    // True when the steps between consecutive tick values are consistent.
    bool CheckValueSteps(bool isLinear, TAxisCheckResults& results) const;
    // Quant from the first and last tick; 0 (and false) when they give no scale.
    bool CalcQntError(bool isLinear);
    // Quant as the text shown in the results ("0.0250").
    std::string QntErrorText(bool isLinear) const;
    // Appends the axis's lines to the diagnostic list and computes Quant when the ticks
    // allow it (the work validation).
    void CheckAxis(bool isLinear, std::vector<std::string>& diagnostics, TAxisCheckResults& results,
                   IMessages& messages);

    bool operator==(const TAxDiscr&) const = default;
};

// "X Axis " / "Y Axis " followed by the number.
std::string NewAxisName(bool isX, int number);

}  // namespace tracely
