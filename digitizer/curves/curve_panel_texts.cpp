/*
 * Builds the label and axis box texts from the variables and axes of the work.
 */
#include "curve_panel_texts.h"

#include "model/work.h"

namespace tracely {

std::string AxisLabelText(const TVarAxDiscr& variable, bool isX)
{
    // One of the two is enough for the composed form: heading EN without a unit gives "EN,:".
    if (variable.Heading.empty() && variable.Units.empty()) return isX ? "X Axis:" : "Y Axis:";
    return variable.Heading + "," + variable.Units + ":";
}

std::string VariableLabelText(const TVarDiscr& variable) { return variable.Heading + ", " + variable.Units; }

std::vector<std::string> AxisBoxEntries(const TGrphWork& work, bool isX)
{
    const int count = isX ? work.XAxisCount : work.YAxisCount;
    std::vector<std::string> entries{std::string()};
    // The loop stops at MaxAxes even if the count is larger.
    for (int n = 1; n <= count && n <= TGrphWork::MaxAxes; ++n)
        entries.push_back(isX ? work.XAxes[n].Name : work.YAxes[n].Name);
    return entries;
}

}  // namespace tracely
