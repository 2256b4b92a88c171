#pragma once
// What the axis editing panel of one direction does to the work: the axis list (add,
// select, delete), the definition of the axis shown (basic points, scale points, the
// tick list with its selection and highlight, colour, auto increment), the automatic
// tick calculation and the check of one axis. The panel's widgets show this state and
// forward the user's actions here; input modes are armed by the panel itself.
//
// The axis shown is edited in place in the work, so the work is always current. Every
// operation returns the marks to draw or erase on the picture and whether the panel's
// input modes are to be disarmed and the window's processing commands updated.
#include <string>
#include <vector>

#include "axes/axis_check.h"
#include "axes/ax_discr.h"
#include "axes/number_style.h"
#include "model/work.h"
#include "workspace/input_requests.h"

namespace tracely {

class IMessages;

struct TAxisPanelEffect {
    // The panel's input modes are disarmed (before the marks are carried out).
    bool Disarm = false;
    std::vector<TMarkRequest> Marks;
    // Axes or their points changed in a way the window's processing commands follow.
    bool ProcessingChanged = false;

    void Append(const TAxisPanelEffect& other);
};

class TAxisPanelLogic {
public:
    static constexpr int MaxListedAxes = 30;
    // Intermediate ticks of "Calc": the first and the last tick are added besides.
    static constexpr int MaxTickNumber = TAxDiscr::MaxTicks - 2;

    explicit TAxisPanelLogic(TGrphWork& work) : work_(work) {}

    // The colour of the selected tick's mark.
    void SetHighlightColor(TColor c) { highlightColor_ = c; }
    TColor HighlightColor() const { return highlightColor_; }

    // ---- Axis list ----------------------------------------------------------------
    // Fills the list for a direction and shows its first axis (none when it has none).
    // `highlight`: the selected tick of that axis is drawn highlighted (the panel is showing).
    TAxisPanelEffect Init(bool isX, bool highlight);
    bool IsX() const { return isX_; }
    // Rows of the axis list: the axes 1..count of the direction.
    int AxisCount() const;
    std::string AxisName(int n) const;
    // The number of the axis shown, -1 when none.
    int Shown() const { return shown_; }
    TAxDiscr* Axis();
    const TAxDiscr* Axis() const;

    // "Input" of the axis list. With 30 rows nothing is added (added = false).
    TAxisPanelEffect AddAxis(bool& added);
    // A click into the axis list (n < 1 hides the definition).
    TAxisPanelEffect SelectAxis(int n);
    // "Delete" of the axis list: refused with a message while a curve uses the axis,
    // else asked for and done.
    TAxisPanelEffect DeleteAxis(IMessages& messages);
    // The name edit: a non-empty text becomes the axis name. True when it did.
    bool Rename(const std::string& text);

    // ---- Visibility and enabling ----------------------------------------------------
    bool DefinitionVisible() const { return Axis() != nullptr; }
    bool TicksGroupVisible() const;     // "Setting of Ticks": both basic points set
    bool BasicDeleteEnabled() const;    // at least one basic point set
    bool CalcVisible() const;           // both scale points complete
    bool ScaleDeleteEnabled() const;    // a scale point with X and Y
    bool AutoSwitchVisible() const;     // the tick list is empty
    // The automatic page shows ("Automatic" ticked while the switch is there).
    bool AutomaticPage() const { return automatic_ && AutoSwitchVisible(); }
    bool IncControlsVisible() const;    // "Auto Increm" ticked

    // ---- Definition -----------------------------------------------------------------
    void SetAutomatic(bool on) { automatic_ = on; }
    void SetAutoInc(bool on);
    void SetIncMode(int mode);
    void SetTickInc(const std::string& text);
    void SetTickNumber(int n);

    TAxisPanelEffect DeleteBasic();   // "Delete" of the basic points
    TAxisPanelEffect DeleteScale();   // "Delete" of the scale points
    // "Calc" with the scale shown in the scale box. Nothing happens when a scale point
    // does not convert; a degenerate scale is reported through `messages`.
    TAxisPanelEffect Calc(bool isLinear, IMessages& messages);
    TAxisPanelEffect DeleteTick();    // "Delete" of the tick list
    TAxisPanelEffect SortTicks();     // "Sort"
    TAxisPanelEffect ClearTicks();    // "Clear": the ticks and both scale points
    // "Check": sorts, disarms and checks the axis; the outcome tells which dialog shows.
    TAxisPanelEffect Check(bool isLinear, TAxisCheckResults& results, IMessages& messages,
                           TAxisCheckOutcome& outcome);
    // The colour box: the axis colour becomes `color` and its marks are drawn in it.
    TAxisPanelEffect ChangeColor(TColor color);

    // ---- Tick selection ---------------------------------------------------------------
    int SelectedTick() const { return selectedTick_; }
    int HighlightedTick() const { return highlightedTick_; }
    // A click into the tick list (0 = no row).
    TAxisPanelEffect SelectTick(int row);
    // The highlighted tick back in the axis colour.
    TAxisPanelEffect ClearHighlight();
    // The selected tick drawn in the highlight colour (the panel shows again).
    TAxisPanelEffect Highlight();
    // After a click on the picture: a tick added by the tick input becomes the selected,
    // highlighted row. `rowsBefore` is the number of rows the list showed before.
    TAxisPanelEffect TicksAdded(int rowsBefore);

    // ---- Undo ---------------------------------------------------------------------------
    // "Automatic" as last ticked (AutomaticPage() adds that the switch is showing).
    bool AutomaticSwitch() const { return automatic_; }
    // The state an undone or redone step leaves the panel in: the axis shown (-1 none),
    // its selected and highlighted tick rows and "Automatic". Draws nothing: the step
    // carries out the marks that go with it.
    void RestoreState(int shown, int selectedTick, int highlightedTick, bool automatic);

private:
    void load(int n, bool highlight, TAxisPanelEffect& e);
    void select(int row, TAxisPanelEffect& e);
    void tickMark(int row, TMarkOp op, TColor color, TAxisPanelEffect& e) const;
    void pointMark(const TAxPnt& p, TMarkOp op, TColor color, TAxisPanelEffect& e) const;
    void basicMarks(TMarkOp op, TColor color, TAxisPanelEffect& e) const;
    void eraseAll(TAxisPanelEffect& e) const;
    TMarkShape tickShape() const { return isX_ ? TMarkShape::VMark : TMarkShape::HMark; }
    int& count();
    int count() const;

    TGrphWork& work_;
    bool isX_ = true;
    int shown_ = -1;
    int selectedTick_ = 0;
    int highlightedTick_ = 0;
    bool automatic_ = false;
    TColor highlightColor_ = 0xFF00FF;
    // The style of the values "Calc" generates.
    TNumberStyle style_;
};

// The message of a refused deletion: "Attention! " + axis + " is used for " + curve + ".".
std::string AxisUsedText(const std::string& axisName, const std::string& curveName);
// The question before a deletion: "Delete " + row caption + "?".
std::string DeleteAxisQuestion(const std::string& caption);

}  // namespace tracely
