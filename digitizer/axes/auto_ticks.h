#pragma once
// The automatic tick calculation ("Calc"): ticks spread evenly between the First and
// the Last scale point, with values stepped linearly or by a constant factor.
#include <string>
#include <vector>

#include "axes/ax_discr.h"
#include "axes/number_style.h"
#include "model/records.h"

namespace tracely {

class IMessages;

struct TAutoTickResult {
    enum Status {
        Done,
        NotConvertible,  // a coordinate or value of the scale points does not convert: nothing happens
        ScaleError,      // the scale points give no scale (Error tells why)
    };
    Status status = NotConvertible;
    std::string Error;
    // The First point, the generated ticks, the Last point, in that order.
    std::vector<TAxPnt> Rows;
    // The generated ticks only (their marks are drawn in the axis colour).
    std::vector<TAxPnt> Generated;
};

// Computes the rows from the First and Last points as shown in the panel, with
// `tickNumber` intermediate ticks. `existingRows` is the number of rows the tick list
// holds already; the result must fit into 30 ticks. On Done the style becomes that of
// the generated values.
TAutoTickResult CalcAutoTicks(const TAxPnt& first, const TAxPnt& last, int tickNumber, bool isLinear,
                              bool isX, int existingRows, TNumberStyle& style);

// "Calc" on the axis itself: runs the calculation on ScaleFirst, ScaleLast and
// TickNumber, appends the rows to the ticks, sorts them and sets TickNumber back to 1.
// A scale error is shown in an "ERROR" box; a coordinate or value that does not
// convert does nothing and shows nothing. Returns the result (Generated for the marks).
TAutoTickResult ApplyAutoTicks(TAxDiscr& axis, bool isLinear, TNumberStyle& style, IMessages& messages);

}  // namespace tracely
