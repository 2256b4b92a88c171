#pragma once
// The auto-increment proposal of tick input. Arming tick input checks the increment
// constant and remembers the value of the last tick row; every click then proposes the
// next value, which the value dialog shows; the text accepted there becomes the new last
// value.
//
//   TTickIncrement inc;
//   if (!inc.Arm(axis, messages)) return;          // "Incorrect constant value" was shown
//   on each click:  if (!CanAddTick(rows)) { refuse, see kTicksFullText }
//                   std::string text = AskValue(title, inc.Propose());
//                   if (!text.empty() && inc.Accept(text)) add the row;
//                   else if (!text.empty()) ShowError(IncorrectTickValueText(text));
//   a cancelled dialog calls nothing: the next proposal is one step further.
#include <optional>
#include <string>

#include "axes/ax_discr.h"
#include "axes/number_style.h"
#include "model/messages.h"

namespace tracely {

inline constexpr const char* kIncorrectConstantText = "Incorrect constant value";
// Shown when a click would add a 31st tick; tick input is then ended.
inline constexpr const char* kTicksFullText = "An axis holds at most 30 ticks";

// Error text for a typed tick value that does not convert; it quotes the text.
std::string IncorrectTickValueText(const std::string& typed);

// True while another tick row fits into the axis (fewer than 30 rows).
inline bool CanAddTick(int rowCount) { return rowCount < TAxDiscr::MaxTicks; }

// Value dialog titles of the axis input modes.
inline const char* TickValueTitle(bool isX) { return isX ? "New X Tick Value" : "New Y Tick Value"; }
inline const char* ScaleFirstTitle(bool isX) { return isX ? "X Minimum Value" : "Y Minimum Value"; }
inline const char* ScaleLastTitle(bool isX) { return isX ? "X Maximum Value" : "Y Maximum Value"; }

class TTickIncrement {
public:
    // Arms with the panel's settings and the Value text of the last tick row (empty
    // optional when the list has no row). With autoInc on, an increment text that does
    // not convert refuses arming: "Incorrect constant value" is shown and false returned.
    bool Arm(bool autoInc, int incMode, const std::string& tickInc,
             const std::optional<std::string>& lastRowValue, IMessages& messages);
    // The same with the settings and tick rows stored in the axis.
    bool Arm(const TAxDiscr& axis, IMessages& messages);

    // Takes changed settings while armed ("Auto Increm", "+"/"x", the constant).
    void Configure(bool autoInc, int incMode, const std::string& tickInc);

    // Called on each click before the value dialog opens: the next value in the style of
    // the increment text, or empty when there is nothing to propose (auto increment
    // off, the constant not a number, no last value yet, or the step would leave the
    // 32-bit float range).
    std::string Propose();

    // The text accepted in the value dialog. True when it converts; it then becomes the
    // last value. False leaves everything as it was (the caller refuses the tick).
    bool Accept(const std::string& typed);

    std::optional<float> LastValue() const { return last_; }
    const TNumberStyle& Style() const { return style_; }

private:
    bool autoInc_ = false;
    int incMode_ = 0;
    std::string tickInc_ = "1";
    std::optional<float> last_;
    TNumberStyle style_;
};

}  // namespace tracely
