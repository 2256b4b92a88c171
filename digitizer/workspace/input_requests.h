#pragma once
// What the input modes hand back to the picture view and the panels: the marks to draw
// or erase on the displayed picture, and what changed so that the panels refresh. The
// view only carries the marks out; it decides nothing.
#include <string>
#include <vector>

#include "model/records.h"

namespace tracely {

enum class TMarkOp { Draw, Erase };

// The drawing operations of the picture view.
enum class TMarkShape {
    Cross,  // DrawCross / EraseCross at (X, Y)
    VMark,  // DrawVMark / EraseVMark at (X, Y): a stroke upwards
    HMark,  // DrawHMark / EraseHMark at (X, Y): a stroke to the right
    Line,   // DrawLine (X, Y, X2, Y2) in Color; draw only
    SpanX,  // EraseSpanX (X, Y, Y2, X2): the line between the basic points of an X axis
    SpanY,  // EraseSpanY (X, Y, Y2, X2): the same for a Y axis
};

struct TMarkRequest {
    TMarkOp Op = TMarkOp::Draw;
    TMarkShape Shape = TMarkShape::Cross;
    TColor Color = 0;  // for Draw; an erase copies the clean picture back
    int X = 0;
    int Y = 0;
    int X2 = 0;  // Line, SpanX, SpanY: the second point
    int Y2 = 0;
    bool operator==(const TMarkRequest&) const = default;
};

struct TInputResult {
    // A click inside the picture was taken in state 2; the window then forbids image
    // edits (SetImageEditAllowed(false)).
    bool Accepted = false;
    // An arming request was refused (disabled button, no selected row, a bad increment).
    bool Refused = false;
    std::vector<TMarkRequest> Marks;
    // The X or Y axis panel shows changed points or tick rows.
    bool XAxisChanged = false;
    bool YAxisChanged = false;
    // A tick was added: the panel hides its "Automatic" switch.
    bool HideXAutoSwitch = false;
    bool HideYAutoSwitch = false;
    // The curve editor's lists or selection changed.
    bool RowsChanged = false;
    // The curve and the work went back to the start: Kind 0, MinMax false, UnsymErr
    // false, "Symmetric Error" ticked and enabled.
    bool ReturnedToStart = false;
    // The editor's buttons went back to the state of kind 0 (the curve keeps its Kind).
    bool ButtonsToKind0 = false;
};

// The small value dialog that asks for the number of a scale point or a tick. It opens
// at the mouse; the text is returned when accepted (the dialog itself refuses a text that
// is not a number), and an empty text when cancelled.
class IValueDialog {
public:
    virtual ~IValueDialog() = default;
    virtual std::string AskValue(const std::string& prompt, const std::string& defaultText) = 0;
};

}  // namespace tracely
