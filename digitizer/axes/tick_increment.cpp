/*
 * Keeps the last tick value and steps it by a constant. Arm must succeed first; Propose then
 * advances the value, and Accept replaces it with what was typed.
 */
#include "tick_increment.h"

#include "number_text.h"

namespace tracely {

std::string IncorrectTickValueText(const std::string& typed)
{
    return "Incorrect tick value \"" + typed + "\"";
}

bool TTickIncrement::Arm(bool autoInc, int incMode, const std::string& tickInc,
                         const std::optional<std::string>& lastRowValue, IMessages& messages)
{
    float constant = 0.0f;
    if (autoInc && !style_.ParseValue(tickInc, constant)) {
        messages.ShowError(kIncorrectConstantText);
        return false;
    }
    Configure(autoInc, incMode, tickInc);
    last_.reset();
    float last = 0.0f;
    // This parse also overwrites the style; Propose parses the constant again and so restores it.
    if (lastRowValue && style_.ParseValue(*lastRowValue, last)) last_ = last;
    return true;
}

bool TTickIncrement::Arm(const TAxDiscr& axis, IMessages& messages)
{
    std::optional<std::string> lastRow;
    const int count = axis.UsedTickCount();
    // Tick rows count from 1, so the count is the index of the last one.
    if (count > 0) lastRow = axis.Ticks[count].Value;
    return Arm(axis.AutoInc, axis.IncMode, axis.TickInc, lastRow, messages);
}

void TTickIncrement::Configure(bool autoInc, int incMode, const std::string& tickInc)
{
    autoInc_ = autoInc;
    incMode_ = incMode;
    tickInc_ = tickInc;
}

std::string TTickIncrement::Propose()
{
    float constant = 0.0f;
    if (!autoInc_ || !last_ || !style_.ParseValue(tickInc_, constant)) return std::string();
    const double next = incMode_ == 1 ? double(*last_) * constant : double(*last_) + constant;
    if (!FitsSingle(next)) return std::string();
    // Stored before anyone accepts it. With last value 1 and constant "0.50", adding gives "1.50",
    // and a further call "2.00".
    last_ = ToSingle(next);
    return style_.FormatValue(*last_);
}

bool TTickIncrement::Accept(const std::string& typed)
{
    double value = 0.0;
    // Uses ParseNumber, which leaves the style alone.
    if (!ParseNumber(typed, value) || !FitsSingle(value)) return false;
    last_ = ToSingle(value);
    return true;
}

}  // namespace tracely
