#pragma once
// Texts the curve editor shows for the work: the captions of the axis boxes and of the
// additional variables, and the entries of the axis boxes.
#include <string>
#include <vector>

#include "model/records.h"

namespace tracely {

class TGrphWork;

// The label of an axis box: heading + "," + unit + ":" of the direction's variable
// (for example "EN,MEV:"); "X Axis:" or "Y Axis:" while the variable has neither.
std::string AxisLabelText(const TVarAxDiscr& variable, bool isX);
// The label of an additional variable's value: heading + ", " + unit.
std::string VariableLabelText(const TVarDiscr& variable);
// The entries of an axis box: an empty first entry (no axis), then the names of the
// axes 1..count of the direction, so that the entry index is the axis number.
std::vector<std::string> AxisBoxEntries(const TGrphWork& work, bool isX);

}  // namespace tracely
