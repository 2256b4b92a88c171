/*
 * Turns button presses and picture clicks into changes of axis points and curve rows, and lists in
 * a TInputResult the marks to draw or erase; nothing is painted here. A press arms a mode after
 * ending those it excludes. Click then hands the pixel to the armed modes, which write through the
 * axis pointer kept at arming or into the attached editor's rows, and move their step on. Curve
 * modes share one routine driven by a table of cycles. Edits of the row lists end the armed modes
 * first, because those remember row numbers.
 */
#include "input_modes.h"

#include <charconv>
#include <initializer_list>
#include <vector>

#include "axes/ax_discr.h"
#include "model/session.h"

namespace tracely {

namespace {

// The click cycle of a curve mode: the list it writes, whether its first step adds a new
// row (else it fills the selected row), the field each step fills, and whether the mode
// ends by itself after its last step (else the cycle starts again).
struct TCycle {
    TRowList List;
    bool NewRow;
    std::vector<TMarkSlot> Slots;
    bool EndsByItself;
};

// The table is indexed by the numeric value of the mode, so its entries must stay in the order of
// the enum; otherwise a button would fill another mode's cells.
const TCycle& CycleOf(TCurveMode m)
{
    using S = TMarkSlot;
    static const std::array<TCycle, kCurveModeCount> cycles{{
        {TRowList::Points, true, {S::P}, false},                                // Point
        {TRowList::Points, false, {S::ErrX1}, true},                            // Err X
        {TRowList::Points, false, {S::ErrY1}, true},                            // Err Y
        {TRowList::MinMax, true, {S::ErrY1, S::ErrY2}, false},                  // Min_Max
        {TRowList::Points, true, {S::P, S::ErrY1}, false},                      // ErrMass Y
        {TRowList::Points, true, {S::P, S::ErrX1, S::ErrY1}, false},            // ErrMass XY
        {TRowList::Unsym, true, {S::P}, false},                                 // unsym Point
        {TRowList::Unsym, false, {S::ErrX1, S::ErrX2}, true},                   // Err X-/+
        {TRowList::Unsym, false, {S::ErrY1, S::ErrY2}, true},                   // Err Y-/+
        {TRowList::Unsym, true, {S::P, S::ErrY1, S::ErrY2}, false},             // ErrMass Y -/+
        {TRowList::Unsym, true, {S::P, S::ErrX1, S::ErrX2, S::ErrY1, S::ErrY2}, false},
    }};
    return cycles[static_cast<std::size_t>(m)];
}

// Disarming walks this list, so a mode left out of it would stay armed when the others are ended.
constexpr std::array<TCurveMode, kCurveModeCount> kAllCurveModes{
    TCurveMode::Point,      TCurveMode::ErrX,    TCurveMode::ErrY,        TCurveMode::MinMax,
    TCurveMode::ErrMassY,   TCurveMode::ErrMassXY, TCurveMode::UnsymPoint, TCurveMode::ErrXPls,
    TCurveMode::ErrYPls,    TCurveMode::ErrMassYPls, TCurveMode::ErrMassXYPls};

// The cycles that put a point and its error marks into one new row. Min_Max also takes two clicks
// but is not counted here, so its button can be released between them.
bool IsSeries(TCurveMode m)
{
    return m == TCurveMode::ErrMassY || m == TCurveMode::ErrMassXY || m == TCurveMode::ErrMassYPls ||
           m == TCurveMode::ErrMassXYPls;
}

// The mark of a column: a cross for points and min-max points, a vertical stroke at the
// end of an X error bar, a horizontal one at the end of a Y error bar.
TMarkShape ShapeOf(TRowList list, TMarkSlot slot)
{
    if (list == TRowList::MinMax || slot == TMarkSlot::P) return TMarkShape::Cross;
    if (slot == TMarkSlot::ErrX1 || slot == TMarkSlot::ErrX2) return TMarkShape::VMark;
    return TMarkShape::HMark;
}

// The whole text has to be a number: "12" passes, "12a" does not. For "12a" v has already become
// 12 when false comes back, so callers must look at the result before using v.
bool ParseInt(const std::string& s, int& v)
{
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size();
}

// The pixel of a stored point, when both of its texts read as integers.
bool PixelOf(const std::string& xs, const std::string& ys, int& x, int& y)
{
    return ParseInt(xs, x) && ParseInt(ys, y);
}

// The second pixel stays 0, 0 because a single mark has one position; lines and spans build their
// requests with both ends.
TMarkRequest Draw(TMarkShape shape, TColor color, int x, int y)
{
    return {TMarkOp::Draw, shape, color, x, y, 0, 0};
}

TMarkRequest Erase(TMarkShape shape, int x, int y) { return {TMarkOp::Erase, shape, 0, x, y, 0, 0}; }

void MarkAxisChanged(bool isX, TInputResult& r) { (isX ? r.XAxisChanged : r.YAxisChanged) = true; }

}  // namespace

TInputModes::TInputModes(TDigitizerSession& session, IValueDialog& dialog) : session_(session), dialog_(dialog) {}

bool TInputModes::anyArmed() const
{
    for (const TAxisInput& a : axes_)
        if (a.Basic || a.Scale || a.Ticks) return true;
    for (const TCurveInput& c : curves_)
        if (c.Armed) return true;
    return false;
}

// The 2 is derived from the armed flags and not stored, so a mode that ends by itself lowers the
// state without any further step.
int TInputModes::DigitState() const { return anyArmed() ? 2 : baseState_; }

void TInputModes::SetWorkInUse() { baseState_ = 1; }

void TInputModes::ClearAll() { DisarmAll(); }

void TInputModes::DisarmAll()
{
    DisarmAxisModes(true);
    DisarmAxisModes(false);
    DisarmCurveModes();
}

// ---- Axis modes ---------------------------------------------------------------------

bool TInputModes::IsArmed(bool isX, TAxisMode mode) const
{
    const TAxisInput& a = axisInput(isX);
    switch (mode) {
    case TAxisMode::Basic: return a.Basic;
    case TAxisMode::Scale: return a.Scale;
    case TAxisMode::Ticks: return a.Ticks;
    }
    return false;
}

bool TInputModes::ScaleMinimumExpected(bool isX) const { return axisInput(isX).MinimumExpected; }

void TInputModes::ConfigureTickIncrement(bool isX, bool autoInc, int incMode, const std::string& tickInc)
{
    axisInput(isX).Increment.Configure(autoInc, incMode, tickInc);
}

// The -1 stands for "not clicked yet". clickBasic tells its first click from its second by FirstX,
// so a leftover coordinate would make the next click count as the end point. The axis pointer and
// the tick increment are kept; the flags alone say whether a mode is running.
void TInputModes::DisarmAxisModes(bool isX)
{
    TAxisInput& a = axisInput(isX);
    a.Basic = a.BasicDone = false;
    a.FirstX = a.FirstY = a.SecondX = a.SecondY = -1;
    a.Scale = false;
    a.MinimumExpected = true;
    a.Ticks = false;
}

// The two flags spare a point mode while a one-shot error mark is entered beside it. Axis modes
// have no such exemption.
void TInputModes::disarmOthers(bool keepPoint, bool keepUnsymPoint)
{
    DisarmAxisModes(true);
    DisarmAxisModes(false);
    for (TCurveMode m : kAllCurveModes) {
        if (keepPoint && m == TCurveMode::Point) continue;
        if (keepUnsymPoint && m == TCurveMode::UnsymPoint) continue;
        disarmCurve(m);
    }
}

// A press on an armed button releases it and returns early; otherwise the other modes are ended
// and this one is armed. The axis is reported as changed on each of these paths, a refusal
// included.
TInputResult TInputModes::PressAxisButton(bool isX, TAxisMode mode, TAxDiscr& axis)
{
    TInputResult r;
    MarkAxisChanged(isX, r);
    TAxisInput& a = axisInput(isX);
    switch (mode) {
    case TAxisMode::Basic:
        // The basic modes of both axes are released together: with X armed, pressing the button of
        // Y ends X and arms nothing.
        if (axes_[0].Basic || axes_[1].Basic) {
            for (bool dir : {true, false}) {
                TAxisInput& b = axisInput(dir);
                b.Basic = b.BasicDone = false;
                b.FirstX = b.FirstY = b.SecondX = b.SecondY = -1;
            }
            return r;
        }
        disarmOthers(false, false);
        a.Basic = true;
        break;
    case TAxisMode::Scale:
        if (a.Scale) {
            a.Scale = false;
            a.MinimumExpected = true;
            return r;
        }
        disarmOthers(false, false);
        a.Scale = true;
        a.MinimumExpected = true;
        break;
    case TAxisMode::Ticks:
        if (a.Ticks) {
            a.Ticks = false;
            return r;
        }
        // Arming the increment comes before disarmOthers, so a refused press leaves the other
        // modes running.
        if (!a.Increment.Arm(axis, session_.Messages())) {
            r.Refused = true;
            return r;
        }
        disarmOthers(false, false);
        a.Ticks = true;
        break;
    }
    // Clicks write through this pointer, so the axis must outlive the mode.
    a.Axis = &axis;
    drawColor_ = axis.Color;
    baseState_ = 1;
    return r;
}

// Takes the two ends of an axis. Clicks at (10, 200) and (400, 200) first set BasicStart and empty
// BasicEnd, then set BasicEnd, add the line between them and end the mode. Click lets no negative
// pixel through, so -1 cannot be mistaken for a real position.
void TInputModes::clickBasic(bool isX, int px, int py, TInputResult& r)
{
    TAxisInput& a = axisInput(isX);
    TAxDiscr& axis = *a.Axis;
    if (a.FirstX < 0) {
        // Entering the axis again: its old crosses and line leave the picture, since the
        // points they belong to are replaced.
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool hasStart = PixelOf(axis.BasicStart.X, axis.BasicStart.Y, x1, y1);
        bool hasEnd = PixelOf(axis.BasicEnd.X, axis.BasicEnd.Y, x2, y2);
        if (hasStart) r.Marks.push_back(Erase(TMarkShape::Cross, x1, y1));
        if (hasStart && hasEnd)
            r.Marks.push_back({TMarkOp::Erase, isX ? TMarkShape::SpanX : TMarkShape::SpanY, 0, x1, y1, x2, y2});
        if (hasEnd) r.Marks.push_back(Erase(TMarkShape::Cross, x2, y2));
        // Listed after the erasures, so that a new cross placed on an old one is not wiped when
        // the marks are carried out in order.
        r.Marks.push_back(Draw(TMarkShape::Cross, drawColor_, px, py));
        axis.BasicStart = {PadCoord(px), PadCoord(py)};
        axis.BasicEnd = {};
        a.FirstX = px;
        a.FirstY = py;
    } else {
        r.Marks.push_back(Draw(TMarkShape::Cross, drawColor_, px, py));
        axis.BasicEnd = {PadCoord(px), PadCoord(py)};
        a.SecondX = px;
        a.SecondY = py;
        a.BasicDone = true;
        // The line needs FirstX and FirstY, so it has to be requested before they are reset below.
        r.Marks.push_back({TMarkOp::Draw, TMarkShape::Line, drawColor_, a.FirstX, a.FirstY, px, py});
        // Both points are in: the mode ends.
        a.Basic = a.BasicDone = false;
        a.FirstX = a.FirstY = a.SecondX = a.SecondY = -1;
    }
    MarkAxisChanged(isX, r);
}

// The first click gives the minimum and the second the maximum; the second ends the mode.
// MinimumExpected holds the step and returns to true for the next round.
void TInputModes::clickScale(bool isX, int px, int py, TInputResult& r)
{
    TAxisInput& a = axisInput(isX);
    TAxDiscr& axis = *a.Axis;
    const TMarkShape shape = isX ? TMarkShape::VMark : TMarkShape::HMark;
    const bool first = a.MinimumExpected;
    std::string value = dialog_.AskValue(first ? ScaleFirstTitle(isX) : ScaleLastTitle(isX), "");
    // An empty answer keeps the point stored earlier together with its mark; just the step
    // changes.
    if (!value.empty()) {
        TAxPnt& p = first ? axis.ScaleFirst : axis.ScaleLast;
        int ox = 0, oy = 0;
        // The old mark is found through the stored texts, so it must be erased before p is
        // overwritten.
        if (PixelOf(p.X, p.Y, ox, oy)) r.Marks.push_back(Erase(shape, ox, oy));
        p = {PadCoord(px), PadCoord(py), value};
        r.Marks.push_back(Draw(shape, drawColor_, px, py));
    }
    // A cancelled dialog moves the step on all the same.
    if (first) {
        a.MinimumExpected = false;
    } else {
        a.Scale = false;
        a.MinimumExpected = true;
    }
    MarkAxisChanged(isX, r);
}

// Adds one tick per click and stays armed for the next; within this method the mode ends just when
// the list is full.
void TInputModes::clickTicks(bool isX, int px, int py, TInputResult& r)
{
    TAxisInput& a = axisInput(isX);
    TAxDiscr& axis = *a.Axis;
    // Tested before the dialog opens, so no value is asked for that could not be stored.
    if (!CanAddTick(axis.UsedTickCount())) {
        session_.Messages().ShowError(kTicksFullText);
        a.Ticks = false;
        MarkAxisChanged(isX, r);
        return;
    }
    std::string value = dialog_.AskValue(TickValueTitle(isX), a.Increment.Propose());
    if (value.empty()) return;
    // Accepted before the tick is added, so a refused value never reaches the axis. The mode stays
    // armed and the next click can try again.
    if (!a.Increment.Accept(value)) {
        session_.Messages().ShowError(IncorrectTickValueText(value));
        return;
    }
    axis.AddTick({PadCoord(px), PadCoord(py), value});
    r.Marks.push_back(Draw(isX ? TMarkShape::VMark : TMarkShape::HMark, drawColor_, px, py));
    (isX ? r.HideXAutoSwitch : r.HideYAutoSwitch) = true;
    MarkAxisChanged(isX, r);
}

// ---- Curve modes --------------------------------------------------------------------

void TInputModes::AttachCurveEditor(TCurveEditor* editor)
{
    // Steps and row numbers belong to the rows of the old editor, so they are dropped before the
    // pointer changes.
    DisarmCurveModes();
    editor_ = editor;
}

// Curves are numbered from 1 to CurveCount. The code that indexes Curves with CurveNo relies on
// this check having passed.
bool TInputModes::editorReady() const
{
    return editor_ && editor_->CurveNo >= 1 && editor_->CurveNo <= session_.Work().CurveCount;
}

bool TInputModes::IsArmed(TCurveMode mode) const { return curveInput(mode).Armed; }

int TInputModes::CycleStep(TCurveMode mode) const { return curveInput(mode).Step; }

void TInputModes::disarmCurve(TCurveMode m) { curveInput(m) = TCurveInput{}; }

void TInputModes::DisarmCurveModes()
{
    for (TCurveMode m : kAllCurveModes) disarmCurve(m);
}

// Releases the mode if it is armed, otherwise arms it. The refusal checks come before disarmOthers
// and before the curve's kind is touched, so a refused press leaves modes and curve as they were.
TInputResult TInputModes::PressCurveButton(TCurveMode mode)
{
    TInputResult r;
    TCurveInput& in = curveInput(mode);
    if (in.Armed) {
        const bool oneShotPair = mode == TCurveMode::ErrXPls || mode == TCurveMode::ErrYPls;
        // Step names the mark still to come. In "ErrMass XY" it is 2 after the point, so a release
        // is held back; after the Y mark it is 1 again and the release goes through.
        const bool midCycle = (IsSeries(mode) && in.Step > 1) || (oneShotPair && in.Step == 2);
        if (midCycle) {
            session_.Messages().ShowIncompleteError();
            // "Err Y-/+" is disarmed all the same; the others wait for the row's last mark.
            if (mode != TCurveMode::ErrYPls) return r;
        }
        disarmCurve(mode);
        const bool pointOrSeries = mode == TCurveMode::Point || mode == TCurveMode::UnsymPoint ||
                                   mode == TCurveMode::MinMax || IsSeries(mode);
        if (pointOrSeries && editorReady()) {
            // The buttons go back to kind 0 only when a symmetric mode is released with its list
            // still empty; the unsymmetric modes pass false.
            const bool kind0 = (mode == TCurveMode::Point || mode == TCurveMode::ErrMassY ||
                                mode == TCurveMode::ErrMassXY || mode == TCurveMode::MinMax) &&
                               editor_->Rows(ModeList(mode)).Empty();
            afterListChange(kind0, r);
        }
        return r;
    }

    // A button is pressed only on the page "Symmetric Error" shows: the unsymmetric
    // buttons while it is unticked, the symmetric ones while it is ticked. A mode of the
    // other page would fill a list that the store of the curve does not take.
    if (!editorReady() || (ModeList(mode) == TRowList::Unsym) == editor_->SymChecked ||
        !ModeEnabled(mode, editor_->Kind)) {
        r.Refused = true;
        return r;
    }
    const TCycle& cycle = CycleOf(mode);
    // Modes that fill an existing row need a valid selection. The selected row is looked up again
    // at the click.
    if (!cycle.NewRow) {
        const TPointRows& rows = editor_->Rows(cycle.List);
        if (rows.Selected < 1 || rows.Selected > rows.RowCount()) {
            r.Refused = true;
            return r;
        }
    }
    // One-shot marks may be entered while a point mode goes on; everything else
    // excludes every other mode.
    const bool keepPoint = mode == TCurveMode::ErrX || mode == TCurveMode::ErrY;
    const bool keepUnsymPoint = mode == TCurveMode::ErrXPls || mode == TCurveMode::ErrYPls;
    disarmOthers(keepPoint, keepUnsymPoint);

    TCurve& curve = session_.Work().Curves[editor_->CurveNo];
    const std::int32_t kind = ModeKind(mode);
    // A change of kind clears MinMax, so the flag for the min-max mode has to be set after this
    // block.
    if (curve.Kind != kind) {
        curve.Kind = kind;
        curve.MinMax = false;
    }
    if (mode == TCurveMode::MinMax) curve.MinMax = true;
    editor_->Kind = kind;
    in.Armed = true;
    in.Step = 1;
    in.Row = 0;
    drawColor_ = editor_->Color;
    baseState_ = 1;
    return r;
}

// Rows count from 1 and columns from 0. Row 0 stands for "none" and adds nothing, so callers can
// pass Highlighted unchecked. Cells that give no pixel are skipped.
void TInputModes::rowMarks(const TPointRows& rows, int row, TMarkOp op, TColor color, TInputResult& r) const
{
    if (row < 1 || row > rows.RowCount()) return;
    for (int c = 0; c < rows.ColumnCount(); ++c) {
        int x = 0, y = 0;
        if (!rows.CellPixel(row, c, x, y)) continue;
        TMarkShape shape = ShapeOf(rows.List(), rows.SlotOfColumn(c));
        r.Marks.push_back(op == TMarkOp::Draw ? Draw(shape, color, x, y) : Erase(shape, x, y));
    }
}

// Carries out one step of a cycle. For "ErrMass Y -/+" click 1 adds a row and sets its point,
// clicks 2 and 3 fill the two Y errors of that row, and the step returns to 1, so click 4 adds
// another row.
void TInputModes::clickCurve(TCurveMode m, int px, int py, TInputResult& r)
{
    if (!editorReady()) return;
    TCurveInput& in = curveInput(m);
    const TCycle& cycle = CycleOf(m);
    TPointRows& rows = editor_->Rows(cycle.List);
    // Steps count from 1 and slots from 0: step 2 of "ErrMass XY" reads Slots[1], the X error.
    const TMarkSlot slot = cycle.Slots[static_cast<std::size_t>(in.Step - 1)];
    const int col = rows.ColumnOfSlot(slot);
    const TMarkShape shape = ShapeOf(cycle.List, slot);
    const int lastStep = static_cast<int>(cycle.Slots.size());

    if (cycle.NewRow && in.Step == 1) {
        const int previous = rows.Highlighted;
        const int row = rows.AddRow();
        // Row 0 means that no row could be added. Returning here keeps step 1 and leaves the mode
        // armed.
        if (row == 0) {
            session_.Messages().ShowError(kCurveFullText);
            return;
        }
        rowMarks(rows, previous, TMarkOp::Draw, editor_->Color, r);
        rows.SetCell(row, col, CellText(px, py));
        rows.Highlighted = row;
        r.Marks.push_back(Draw(shape, lastPointColor_, px, py));
        in.Row = row;
    } else {
        // Later steps go back to the row the first one used, so the marks of one cycle stay
        // together.
        const int row = in.Step == 1 ? rows.Selected : in.Row;
        if (row < 1 || row > rows.RowCount()) {
            // The row went away under the mode; nothing to fill.
            if (cycle.EndsByItself) disarmCurve(m);
            else in = TCurveInput{true, 1, 0};
            return;
        }
        int ox = 0, oy = 0;
        if (rows.CellPixel(row, col, ox, oy)) r.Marks.push_back(Erase(shape, ox, oy));
        rows.SetCell(row, col, CellText(px, py));
        // In a row already highlighted the other marks have the right colour, so one new mark is
        // enough.
        if (rows.Highlighted == row) {
            r.Marks.push_back(Draw(shape, lastPointColor_, px, py));
        } else {
            // The row filled is the selected one, so its marks take the highlight colour
            // and the row highlighted before goes back to the curve colour.
            rowMarks(rows, rows.Highlighted, TMarkOp::Draw, editor_->Color, r);
            rows.Highlighted = row;
            rowMarks(rows, row, TMarkOp::Draw, lastPointColor_, r);
        }
        in.Row = row;
    }
    r.RowsChanged = true;
    // A cycle with one slot, such as "Err X", ends on its first click; "ErrMass Y" goes from step
    // 1 to 2 and back to 1.
    if (in.Step < lastStep) {
        ++in.Step;
    } else if (cycle.EndsByItself) {
        disarmCurve(m);
    } else {
        in.Step = 1;
        in.Row = 0;
    }
}

// Call this after the rows have changed. When the symmetric switch is enabled, curve, work and
// editor are all put back to the symmetric start; otherwise at most the editor's kind is reset,
// and the kind kept in the curve stays.
void TInputModes::afterListChange(bool buttonsToKind0, TInputResult& r)
{
    if (!editorReady()) return;
    TGrphWork& work = session_.Work();
    if (editor_->SymmetricSwitchEnabled(work)) {
        TCurve& c = work.Curves[editor_->CurveNo];
        c.Kind = CurveKind::None;
        c.MinMax = false;
        work.UnsymErr = false;
        editor_->Kind = CurveKind::None;
        editor_->SymChecked = true;
        r.ReturnedToStart = true;
    } else if (buttonsToKind0) {
        editor_->Kind = CurveKind::None;
        r.ButtonsToKind0 = true;
    }
}

TInputResult TInputModes::DeleteRow()
{
    TInputResult r;
    if (!editor_) return r;
    TPointRows& rows = editor_->Current();
    const int row = rows.Selected;
    if (row < 1 || row > rows.RowCount()) return r;
    DisarmAll();
    // The pixels are read from the cells, so the erasures must be collected before the row is
    // deleted.
    rowMarks(rows, row, TMarkOp::Erase, 0, r);
    const bool wasLast = row == rows.RowCount();
    rows.DeleteRow(row);
    // Deleting row 5 of 5 selects and highlights row 4. After any other deletion this method
    // leaves the selection as the row list set it.
    if (wasLast && !rows.Empty()) {
        rows.Selected = rows.RowCount();
        rowMarks(rows, rows.Highlighted, TMarkOp::Draw, editor_->Color, r);
        rows.Highlighted = rows.Selected;
        rowMarks(rows, rows.Selected, TMarkOp::Draw, lastPointColor_, r);
    }
    r.RowsChanged = true;
    afterListChange(false, r);
    return r;
}

namespace {

// Empties one error cell of the selected row; the row and its point stay. It works on PointRows
// whatever list is current, so the slot must be one the symmetric list has.
TInputResult DeleteMark(TCurveEditor* editor, TMarkSlot slot)
{
    TInputResult r;
    if (!editor) return r;
    TPointRows& rows = editor->PointRows;
    const int row = rows.Selected;
    if (row < 1 || row > rows.RowCount()) return r;
    const int col = rows.ColumnOfSlot(slot);
    int x = 0, y = 0;
    if (rows.CellPixel(row, col, x, y)) r.Marks.push_back(Erase(ShapeOf(TRowList::Points, slot), x, y));
    rows.SetCell(row, col, "");
    r.RowsChanged = true;
    return r;
}

}  // namespace

TInputResult TInputModes::DeleteErrX() { return deleteErr(TMarkSlot::ErrX1); }

TInputResult TInputModes::DeleteErrY() { return deleteErr(TMarkSlot::ErrY1); }

TInputResult TInputModes::deleteErr(TMarkSlot slot)
{
    TInputResult r;
    if (!editor_) return r;
    // "Delete ErrX" and "Delete ErrY" are offered only while the editor's kind is below 3.
    if (!DeleteErrEnabled(editor_->Kind)) {
        r.Refused = true;
        return r;
    }
    const TPointRows& rows = editor_->PointRows;
    // Checked before DisarmAll, so without a selected row the armed modes go on.
    if (rows.Selected < 1 || rows.Selected > rows.RowCount()) return r;
    DisarmAll();
    return DeleteMark(editor_, slot);
}

TInputResult TInputModes::ClearList()
{
    TInputResult r;
    if (!editor_) return r;
    DisarmAll();
    TPointRows& rows = editor_->Current();
    r.Marks.reserve(static_cast<std::size_t>(rows.RowCount()));
    // As in DeleteRow, the marks are collected while the cells still hold their pixels.
    for (int i = 1; i <= rows.RowCount(); ++i) rowMarks(rows, i, TMarkOp::Erase, 0, r);
    rows.ClearRows();
    r.RowsChanged = true;
    afterListChange(true, r);
    return r;
}

// Row 0 is accepted and clears the selection. A row out of range changes no selection, but the
// modes have already been ended by then.
TInputResult TInputModes::SelectRow(int row)
{
    TInputResult r;
    if (!editor_) return r;
    DisarmAll();
    TPointRows& rows = editor_->Current();
    if (row < 0 || row > rows.RowCount()) return r;
    rows.Selected = row;
    // The old row is recoloured first and the new one after it, so where marks overlap the
    // highlight lies on top.
    if (rows.Highlighted != row) {
        rowMarks(rows, rows.Highlighted, TMarkOp::Draw, editor_->Color, r);
        rowMarks(rows, row, TMarkOp::Draw, lastPointColor_, r);
        rows.Highlighted = row;
    }
    r.RowsChanged = true;
    return r;
}

// Returns the marks to the curve colour and forgets the highlighted row; Selected is not touched.
TInputResult TInputModes::ClearHighlight()
{
    TInputResult r;
    if (!editor_) return r;
    TPointRows& rows = editor_->Current();
    rowMarks(rows, rows.Highlighted, TMarkOp::Draw, editor_->Color, r);
    rows.Highlighted = 0;
    return r;
}

// Requests each row of the current list again. The highlighted row keeps the highlight colour and
// takes the new one when the highlight moves on.
TInputResult TInputModes::ChangeCurveColor(TColor color)
{
    TInputResult r;
    if (!editor_) return r;
    DisarmAll();
    editor_->Color = color;
    drawColor_ = color;
    const TPointRows& rows = editor_->Current();
    for (int i = 1; i <= rows.RowCount(); ++i)
        rowMarks(rows, i, TMarkOp::Draw, i == rows.Highlighted ? lastPointColor_ : color, r);
    return r;
}

TInputResult TInputModes::SetSymmetric(bool checked)
{
    TInputResult r;
    if (!editorReady() || !editor_->SymmetricSwitchEnabled(session_.Work())) {
        r.Refused = true;
        return r;
    }
    // Kinds up to MinMax belong to the symmetric page and higher ones to the unsymmetric page. If
    // the kind already fits the tick, the armed modes go on and just SymChecked is set.
    if (!checked && editor_->Kind <= CurveKind::MinMax) {
        DisarmCurveModes();
        editor_->Kind = CurveKind::Unsym;
        session_.Work().UnsymErr = true;
    } else if (checked && editor_->Kind > CurveKind::MinMax) {
        DisarmCurveModes();
        editor_->Kind = CurveKind::None;
    }
    editor_->SymChecked = checked;
    r.RowsChanged = true;
    return r;
}

// Ends the modes and the highlight before the rows are stored; the result carries the marks that
// return to the curve colour. Without an editor just the modes end.
TInputResult TInputModes::StoreCurveEditor()
{
    DisarmAll();
    TInputResult r = ClearHighlight();
    if (editor_) editor_->Store(session_.Work());
    return r;
}

// ---- Clicks ---------------------------------------------------------------------------

bool TInputModes::InPicture(int px, int py) const
{
    const QImage& img = session_.Pictures.Displayed;
    // An empty picture has size 0 x 0, and since the limits are included, pixel (0, 0) would
    // otherwise count as inside.
    if (img.isNull()) return false;
    return px >= 0 && py >= 0 && px <= img.width() && py <= img.height();
}

TInputResult TInputModes::Click(int px, int py)
{
    TInputResult r;
    if (DigitState() != 2 || !InPicture(px, py)) return r;
    // Accepted says that the click reached the modes, not that it stored anything: a cancelled
    // dialog or a full list still counts.
    r.Accepted = true;

    for (bool isX : {true, false}) {
        TAxisInput& a = axisInput(isX);
        if (a.Basic && !a.BasicDone && a.Axis) clickBasic(isX, px, py, r);
    }
    for (bool isX : {true, false}) {
        TAxisInput& a = axisInput(isX);
        if (a.Scale && a.Axis) clickScale(isX, px, py, r);
    }
    for (bool isX : {true, false}) {
        TAxisInput& a = axisInput(isX);
        if (a.Ticks && a.Axis) clickTicks(isX, px, py, r);
    }

    using M = TCurveMode;
    // This test must come before the one-shot marks. "Err X" disarms itself after its click, so if
    // it ran first the same click would also add a point. The next click adds points again. The
    // unsymmetric modes below depend on the same order.
    if (IsArmed(M::Point) && !IsArmed(M::ErrX) && !IsArmed(M::ErrY)) clickCurve(M::Point, px, py, r);
    for (M m : {M::ErrY, M::ErrX, M::MinMax, M::ErrMassY, M::ErrMassXY})
        if (IsArmed(m)) clickCurve(m, px, py, r);
    if (IsArmed(M::UnsymPoint) && !IsArmed(M::ErrYPls) && !IsArmed(M::ErrXPls)) clickCurve(M::UnsymPoint, px, py, r);
    for (M m : {M::ErrYPls, M::ErrXPls, M::ErrMassYPls, M::ErrMassXYPls})
        if (IsArmed(m)) clickCurve(m, px, py, r);
    return r;
}

// ---- Undo -------------------------------------------------------------------------------------

bool TInputModes::TModeState::operator==(const TModeState& o) const
{
    // Two states are equal when the next click would meet the same modes, steps and colour. Axes
    // are compared by address, and increments by their last value alone.
    if (BaseState != o.BaseState || DrawColor != o.DrawColor) return false;
    for (std::size_t i = 0; i < Axes.size(); ++i) {
        const TAxisInput& a = Axes[i];
        const TAxisInput& b = o.Axes[i];
        if (a.Axis != b.Axis || a.Basic != b.Basic || a.BasicDone != b.BasicDone || a.FirstX != b.FirstX ||
            a.FirstY != b.FirstY || a.SecondX != b.SecondX || a.SecondY != b.SecondY || a.Scale != b.Scale ||
            a.MinimumExpected != b.MinimumExpected || a.Ticks != b.Ticks ||
            a.Increment.LastValue() != b.Increment.LastValue())
            return false;
    }
    for (std::size_t i = 0; i < Curves.size(); ++i) {
        const TCurveInput& a = Curves[i];
        const TCurveInput& b = o.Curves[i];
        if (a.Armed != b.Armed || a.Step != b.Step || a.Row != b.Row) return false;
    }
    return true;
}

// The copy holds axis pointers, not axes, so it can be used only while those axes exist. The
// attached editor is not part of it.
TInputModes::TModeState TInputModes::SaveState() const { return {axes_, curves_, baseState_, drawColor_}; }

// Brings back flags, steps and row numbers but no rows or axis points. Those must match the saved
// moment too, or a cycle under way would fill a different row.
void TInputModes::RestoreState(const TModeState& state)
{
    axes_ = state.Axes;
    curves_ = state.Curves;
    baseState_ = state.BaseState;
    drawColor_ = state.DrawColor;
}

// The pointer outlives its mode, so the flags decide whether it counts.
TAxDiscr* TInputModes::ArmedAxis(bool isX) const
{
    const TAxisInput& a = axisInput(isX);
    return a.Basic || a.Scale || a.Ticks ? a.Axis : nullptr;
}

// Gives 0 as well while an armed cycle has not placed its first mark.
int TInputModes::CycleRow(TCurveMode mode) const
{
    const TCurveInput& in = curveInput(mode);
    return in.Armed ? in.Row : 0;
}

// Lets other code draw stored rows with the shapes used for clicks.
TMarkShape MarkShapeOf(TRowList list, TMarkSlot slot) { return ShapeOf(list, slot); }

}  // namespace tracely
