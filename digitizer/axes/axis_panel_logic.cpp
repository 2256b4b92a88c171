/*
 * Carries out the commands of the axis panel on the axes of one direction held in work_. It paints
 * nothing itself: commands that affect the picture return a TAxisPanelEffect with the marks to
 * draw or erase, in order, and flags for the caller. shown_ is the slot on display, or -1;
 * selectedTick_ and highlightedTick_ are tick rows from 1, with 0 for none. Marks are built from
 * the stored coordinates, so they must be collected before those are emptied, sorted or replaced
 * by another axis.
 */
#include "axis_panel_logic.h"

#include <algorithm>

#include "auto_ticks.h"
#include "model/messages.h"
#include "number_text.h"

namespace tracely {

namespace {

bool PixelOf(const std::string& xs, const std::string& ys, int& x, int& y)
{
    return ParseCoord(xs, x) && ParseCoord(ys, y);
}

bool NonBlank(const std::string& s) { return !TrimBlanks(s).empty(); }

bool BasicSet(const TPnt& p) { return NonBlank(p.X) && NonBlank(p.Y); }

// Tests for empty text alone, so a field of blanks counts as filled, unlike in BasicSet.
bool ScaleComplete(const TAxPnt& p) { return !p.X.empty() && !p.Y.empty() && !p.Value.empty(); }

}  // namespace

void TAxisPanelEffect::Append(const TAxisPanelEffect& other)
{
    // Flags once set stay set, and the marks of the other effect come after the present ones, so a
    // later mark can repaint an earlier one.
    Disarm = Disarm || other.Disarm;
    Marks.insert(Marks.end(), other.Marks.begin(), other.Marks.end());
    ProcessingChanged = ProcessingChanged || other.ProcessingChanged;
}

std::string AxisUsedText(const std::string& axisName, const std::string& curveName)
{
    return "Attention! " + axisName + " is used for " + curveName + ".";
}

std::string DeleteAxisQuestion(const std::string& caption) { return "Delete " + caption + "?"; }

// ---- Axis list ------------------------------------------------------------------------

int& TAxisPanelLogic::count() { return isX_ ? work_.XAxisCount : work_.YAxisCount; }

int TAxisPanelLogic::count() const { return isX_ ? work_.XAxisCount : work_.YAxisCount; }

// A stored count outside the slot table is limited here, and the range tests of this class build
// on it.
int TAxisPanelLogic::AxisCount() const { return std::clamp(count(), 0, TGrphWork::MaxAxes); }

std::string TAxisPanelLogic::AxisName(int n) const
{
    if (n < 1 || n > AxisCount()) return std::string();
    return (isX_ ? work_.XAxes : work_.YAxes)[n].Name;
}

// Null when no axis is shown or the shown number lies above the count. The pointer leads to a
// slot, so after a deletion it no longer stands for the same axis.
TAxDiscr* TAxisPanelLogic::Axis()
{
    if (shown_ < 1 || shown_ > AxisCount()) return nullptr;
    return &(isX_ ? work_.XAxes : work_.YAxes)[shown_];
}

// The cast is there to share the lookup; the other overload changes nothing.
const TAxDiscr* TAxisPanelLogic::Axis() const { return const_cast<TAxisPanelLogic*>(this)->Axis(); }

TAxisPanelEffect TAxisPanelLogic::Init(bool isX, bool highlight)
{
    isX_ = isX;
    shown_ = -1;
    // Dropped without marks, since the rows belonged to the axis shown before, perhaps of the
    // other direction.
    selectedTick_ = highlightedTick_ = 0;
    TAxisPanelEffect e;
    if (AxisCount() > 0) load(1, highlight, e);
    return e;
}

void TAxisPanelLogic::load(int n, bool highlight, TAxisPanelEffect& e)
{
    // Set before Axis() is asked, which then tells whether the number exists; if not, the panel
    // ends up with no axis.
    shown_ = n;
    automatic_ = false;
    selectedTick_ = highlightedTick_ = 0;
    TAxDiscr* a = Axis();
    if (!a) {
        shown_ = -1;
        return;
    }
    // The spin field holds 0..28; a damaged number is taken as the field shows it.
    a->TickNumber = std::clamp<std::int32_t>(a->TickNumber, 0, MaxTickNumber);
    // The last tick is selected, or 0 when there is none, which Highlight ignores.
    selectedTick_ = a->UsedTickCount();
    if (highlight) e.Append(Highlight());
}

TAxisPanelEffect TAxisPanelLogic::AddAxis(bool& added)
{
    added = false;
    TAxisPanelEffect e;
    const int rows = AxisCount();
    if (rows >= MaxListedAxes) return e;
    // Done while the previous axis is still shown, because the mark takes its position and colour
    // from there.
    e = ClearHighlight();
    e.Disarm = true;
    // Raised before load, as Axis() refuses a slot above the count.
    count() = rows + 1;
    (isX_ ? work_.XAxes : work_.YAxes)[rows + 1].InitAsNew(rows + 1);
    load(rows + 1, true, e);
    added = true;
    return e;
}

TAxisPanelEffect TAxisPanelLogic::SelectAxis(int n)
{
    // Must precede load, which makes another axis the shown one and forgets the highlighted row.
    TAxisPanelEffect e = ClearHighlight();
    e.Disarm = true;
    load(n, true, e);
    return e;
}

TAxisPanelEffect TAxisPanelLogic::DeleteAxis(IMessages& messages)
{
    TAxisPanelEffect e;
    TAxDiscr* a = Axis();
    if (!a) return e;
    // A result above 0 is the number of a curve that uses the axis; such an axis is not deleted.
    const int user = isX_ ? work_.XAxisUser(shown_) : work_.YAxisUser(shown_);
    if (user > 0) {
        messages.ShowError(AxisUsedText(a->Name, work_.Curves[user].Name));
        return e;
    }
    if (!messages.AskConfirm(DeleteAxisQuestion(a->Name))) return e;
    // The modes point at the slot, which the next axis is about to take.
    e.Disarm = true;
    // Collected while the slot still holds the axis, whose coordinates are gone after the
    // deletion.
    eraseAll(e);
    if (isX_)
        work_.DeleteXAxis(shown_);
    else
        work_.DeleteYAxis(shown_);
    // The number may now stand for another axis, so the panel starts again from the first one, if
    // there is one.
    shown_ = -1;
    selectedTick_ = highlightedTick_ = 0;
    if (AxisCount() > 0) load(1, true, e);
    e.ProcessingChanged = true;
    return e;
}

bool TAxisPanelLogic::Rename(const std::string& text)
{
    TAxDiscr* a = Axis();
    // An empty name is refused and the old one stays.
    if (!a || text.empty()) return false;
    a->Name = text;
    return true;
}

// ---- Visibility -------------------------------------------------------------------------

bool TAxisPanelLogic::TicksGroupVisible() const
{
    const TAxDiscr* a = Axis();
    return a && BasicSet(a->BasicStart) && BasicSet(a->BasicEnd);
}

bool TAxisPanelLogic::BasicDeleteEnabled() const
{
    const TAxDiscr* a = Axis();
    return a && (BasicSet(a->BasicStart) || BasicSet(a->BasicEnd));
}

bool TAxisPanelLogic::CalcVisible() const
{
    const TAxDiscr* a = Axis();
    return a && ScaleComplete(a->ScaleFirst) && ScaleComplete(a->ScaleLast);
}

bool TAxisPanelLogic::ScaleDeleteEnabled() const
{
    const TAxDiscr* a = Axis();
    return a && (a->ScaleFirst.Complete() || a->ScaleLast.Complete());
}

bool TAxisPanelLogic::AutoSwitchVisible() const
{
    const TAxDiscr* a = Axis();
    return a && a->UsedTickCount() == 0;
}

bool TAxisPanelLogic::IncControlsVisible() const
{
    const TAxDiscr* a = Axis();
    return a && a->AutoInc;
}

// ---- Definition ---------------------------------------------------------------------------

void TAxisPanelLogic::SetAutoInc(bool on)
{
    if (TAxDiscr* a = Axis()) a->AutoInc = on;
}

void TAxisPanelLogic::SetIncMode(int mode)
{
    // A number other than 1 falls back to 0, so the field holds one of its two modes.
    if (TAxDiscr* a = Axis()) a->IncMode = mode == 1 ? 1 : 0;
}

void TAxisPanelLogic::SetTickInc(const std::string& text)
{
    if (TAxDiscr* a = Axis()) a->TickInc = text;
}

void TAxisPanelLogic::SetTickNumber(int n)
{
    if (TAxDiscr* a = Axis()) a->TickNumber = std::clamp(n, 0, MaxTickNumber);
}

void TAxisPanelLogic::pointMark(const TAxPnt& p, TMarkOp op, TColor color, TAxisPanelEffect& e) const
{
    int x = 0, y = 0;
    // A point that is empty or unreadable gives no mark, so callers can pass incomplete points.
    if (!PixelOf(p.X, p.Y, x, y)) return;
    e.Marks.push_back({op, tickShape(), op == TMarkOp::Draw ? color : 0, x, y, 0, 0});
}

void TAxisPanelLogic::tickMark(int row, TMarkOp op, TColor color, TAxisPanelEffect& e) const
{
    const TAxDiscr* a = Axis();
    // Row 0, meaning no highlight, ends here, so callers pass highlightedTick_ without testing it.
    if (!a || row < 1 || row > a->UsedTickCount()) return;
    pointMark(a->Ticks[row], op, color, e);
}

void TAxisPanelLogic::basicMarks(TMarkOp op, TColor color, TAxisPanelEffect& e) const
{
    const TAxDiscr* a = Axis();
    if (!a) return;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const bool hasStart = PixelOf(a->BasicStart.X, a->BasicStart.Y, x1, y1);
    const bool hasEnd = PixelOf(a->BasicEnd.X, a->BasicEnd.Y, x2, y2);
    const TColor c = op == TMarkOp::Draw ? color : 0;
    if (hasStart) e.Marks.push_back({op, TMarkShape::Cross, c, x1, y1, 0, 0});
    // Erasing covers the span between the points besides their crosses, because drawing had put a
    // line there. With one readable point its cross is the whole work.
    if (op == TMarkOp::Erase && hasStart && hasEnd)
        e.Marks.push_back({op, isX_ ? TMarkShape::SpanX : TMarkShape::SpanY, 0, x1, y1, x2, y2});
    if (hasEnd) e.Marks.push_back({op, TMarkShape::Cross, c, x2, y2, 0, 0});
    if (op == TMarkOp::Draw && hasStart && hasEnd)
        e.Marks.push_back({op, TMarkShape::Line, color, x1, y1, x2, y2});
}

void TAxisPanelLogic::eraseAll(TAxisPanelEffect& e) const
{
    const TAxDiscr* a = Axis();
    if (!a) return;
    basicMarks(TMarkOp::Erase, 0, e);
    pointMark(a->ScaleFirst, TMarkOp::Erase, 0, e);
    pointMark(a->ScaleLast, TMarkOp::Erase, 0, e);
    for (int i = 1; i <= a->UsedTickCount(); ++i) tickMark(i, TMarkOp::Erase, 0, e);
}

TAxisPanelEffect TAxisPanelLogic::DeleteBasic()
{
    TAxisPanelEffect e;
    TAxDiscr* a = Axis();
    if (!a) return e;
    e.Disarm = true;
    // Erased first: once the points are emptied there are no coordinates to erase at.
    basicMarks(TMarkOp::Erase, 0, e);
    a->BasicStart = {};
    a->BasicEnd = {};
    e.ProcessingChanged = true;
    return e;
}

TAxisPanelEffect TAxisPanelLogic::DeleteScale()
{
    TAxisPanelEffect e;
    TAxDiscr* a = Axis();
    if (!a) return e;
    e.Disarm = true;
    // The marks need the coordinates that are emptied below.
    pointMark(a->ScaleFirst, TMarkOp::Erase, 0, e);
    pointMark(a->ScaleLast, TMarkOp::Erase, 0, e);
    a->ScaleFirst = {};
    a->ScaleLast = {};
    e.ProcessingChanged = true;
    return e;
}

TAxisPanelEffect TAxisPanelLogic::Calc(bool isLinear, IMessages& messages)
{
    TAxisPanelEffect e;
    TAxDiscr* a = Axis();
    if (!a) return e;
    // The rows are about to be re-sorted: the highlight goes with the old order. When
    // nothing is calculated, nothing changes and the highlight stays where it was.
    const int highlighted = highlightedTick_;
    // Built from the old row order, then held back until the calculation has succeeded. On failure
    // it is dropped and the row number put back, so the state agrees with the picture.
    TAxisPanelEffect unhighlight = ClearHighlight();
    const TAutoTickResult r = ApplyAutoTicks(*a, isLinear, style_, messages);
    if (r.status != TAutoTickResult::Done) {
        highlightedTick_ = highlighted;
        return e;
    }
    e.Append(unhighlight);
    // The colour is that of the axis; the row selected below is then painted over in the highlight
    // colour.
    for (const TAxPnt& t : r.Generated) pointMark(t, TMarkOp::Draw, a->Color, e);
    automatic_ = false;
    select(a->UsedTickCount(), e);
    e.ProcessingChanged = true;
    return e;
}

TAxisPanelEffect TAxisPanelLogic::DeleteTick()
{
    TAxisPanelEffect e;
    TAxDiscr* a = Axis();
    if (!a) return e;
    const int row = selectedTick_;
    const int n = a->UsedTickCount();
    if (row < 1 || row > n) return e;
    e.Disarm = true;
    // Needs the row still in the table, at its old number.
    tickMark(row, TMarkOp::Erase, 0, e);
    std::vector<TAxPnt> rows = a->TickRows();
    rows.erase(rows.begin() + (row - 1));
    a->SetTickRows(rows);
    // The highlight follows its tick as the rows close up: with row 5 highlighted, deleting row 3
    // makes it row 4.
    if (highlightedTick_ == row)
        highlightedTick_ = 0;
    else if (highlightedTick_ > row)
        --highlightedTick_;
    selectedTick_ = 0;
    // Deleting the last of 5 rows selects row 4, so repeated deletion works backwards. After a
    // deletion further up no row is selected.
    if (row == n && n > 1) select(n - 1, e);
    e.ProcessingChanged = true;
    return e;
}

TAxisPanelEffect TAxisPanelLogic::SortTicks()
{
    TAxDiscr* a = Axis();
    if (!a) return {};
    // The highlighted number would stand for another tick after the sort.
    TAxisPanelEffect e = ClearHighlight();
    a->SortTicks();
    selectedTick_ = 0;
    select(a->UsedTickCount(), e);
    return e;
}

TAxisPanelEffect TAxisPanelLogic::ClearTicks()
{
    TAxisPanelEffect e;
    TAxDiscr* a = Axis();
    if (!a) return e;
    e.Disarm = true;
    pointMark(a->ScaleFirst, TMarkOp::Erase, 0, e);
    pointMark(a->ScaleLast, TMarkOp::Erase, 0, e);
    a->ScaleFirst = {};
    a->ScaleLast = {};
    // Has to come before SetTickRows, which sets the count to 0 and empties the rows.
    for (int i = 1; i <= a->UsedTickCount(); ++i) tickMark(i, TMarkOp::Erase, 0, e);
    a->SetTickRows({});
    selectedTick_ = highlightedTick_ = 0;
    e.ProcessingChanged = true;
    return e;
}

TAxisPanelEffect TAxisPanelLogic::Check(bool isLinear, TAxisCheckResults& results, IMessages& messages,
                                        TAxisCheckOutcome& outcome)
{
    TAxDiscr* a = Axis();
    if (!a) return {};
    // Sorting through the panel moves the highlight along with the rows, which the sort inside
    // CheckOneAxis knows nothing about.
    TAxisPanelEffect e = SortTicks();
    e.Disarm = true;
    outcome = CheckOneAxis(*a, isLinear, results, messages);
    return e;
}

TAxisPanelEffect TAxisPanelLogic::ChangeColor(TColor color)
{
    TAxisPanelEffect e;
    TAxDiscr* a = Axis();
    if (!a) return e;
    a->Color = color;
    e.Disarm = true;
    basicMarks(TMarkOp::Draw, color, e);
    // The marks redrawn depend on the page: scale points on the automatic one, ticks otherwise,
    // where the highlighted tick keeps its own colour.
    if (AutomaticPage()) {
        pointMark(a->ScaleFirst, TMarkOp::Draw, color, e);
        pointMark(a->ScaleLast, TMarkOp::Draw, color, e);
    } else {
        for (int i = 1; i <= a->UsedTickCount(); ++i)
            tickMark(i, TMarkOp::Draw, i == highlightedTick_ ? highlightColor_ : color, e);
    }
    return e;
}

// ---- Tick selection -------------------------------------------------------------------

void TAxisPanelLogic::select(int row, TAxisPanelEffect& e)
{
    const TAxDiscr* a = Axis();
    if (!a) return;
    // A row out of range clears the selection but leaves the highlight where it is.
    if (row < 0 || row > a->UsedTickCount()) row = 0;
    selectedTick_ = row;
    if (row == 0 || row == highlightedTick_) return;
    // The old highlight is repainted in the axis colour while its number is still known.
    tickMark(highlightedTick_, TMarkOp::Draw, a->Color, e);
    tickMark(row, TMarkOp::Draw, highlightColor_, e);
    highlightedTick_ = row;
}

TAxisPanelEffect TAxisPanelLogic::SelectTick(int row)
{
    TAxisPanelEffect e;
    e.Disarm = true;
    select(row, e);
    return e;
}

TAxisPanelEffect TAxisPanelLogic::ClearHighlight()
{
    TAxisPanelEffect e;
    const TAxDiscr* a = Axis();
    // Leaves selectedTick_ alone, so Highlight can bring the same row back.
    if (a) tickMark(highlightedTick_, TMarkOp::Draw, a->Color, e);
    highlightedTick_ = 0;
    return e;
}

TAxisPanelEffect TAxisPanelLogic::Highlight()
{
    TAxisPanelEffect e;
    const TAxDiscr* a = Axis();
    if (!a || selectedTick_ < 1 || selectedTick_ > a->UsedTickCount()) return e;
    if (highlightedTick_ != selectedTick_) tickMark(highlightedTick_, TMarkOp::Draw, a->Color, e);
    // Drawn even when the row is highlighted already, which restores a mark that has been painted
    // over.
    tickMark(selectedTick_, TMarkOp::Draw, highlightColor_, e);
    highlightedTick_ = selectedTick_;
    return e;
}

TAxisPanelEffect TAxisPanelLogic::TicksAdded(int rowsBefore)
{
    TAxisPanelEffect e;
    const TAxDiscr* a = Axis();
    if (!a) return e;
    const int n = a->UsedTickCount();
    // Rows the highlight referred to may be gone when the count shrank under the panel.
    if (highlightedTick_ > n) highlightedTick_ = 0;
    if (selectedTick_ > n) selectedTick_ = 0;
    // When the table has grown, the new last row is selected; otherwise a selection still in range
    // stays.
    if (n > rowsBefore) select(n, e);
    return e;
}

void TAxisPanelLogic::RestoreState(int shown, int selectedTick, int highlightedTick, bool automatic)
{
    // Set first, because Axis() and with it the range for both rows depend on it. Numbers that no
    // longer fit become -1 or 0, and no marks are produced.
    shown_ = shown >= 1 && shown <= AxisCount() ? shown : -1;
    const TAxDiscr* a = Axis();
    const int n = a ? a->UsedTickCount() : 0;
    selectedTick_ = selectedTick >= 1 && selectedTick <= n ? selectedTick : 0;
    highlightedTick_ = highlightedTick >= 1 && highlightedTick <= n ? highlightedTick : 0;
    automatic_ = automatic;
}

}  // namespace tracely
