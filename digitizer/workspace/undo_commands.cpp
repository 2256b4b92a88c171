/*
 * Carries out undo and redo on the work, the curve editor, the axis panels and the marks on the
 * picture. A TUndoStep runs its changes forwards for redo and backwards for undo, and each change
 * writes the state it recorded for that side. The changes share one TUndoContext, which gives them
 * their targets and gathers in Effect and SwitchedCurve what they touched. The editor holds its
 * own copy of the shown curve, so that copy is stored into the work before curve slots or axis
 * numbers move, and loaded again afterwards.
 */
#include "workspace/undo_commands.h"

#include <algorithm>
#include <utility>

#include "axes/axis_panel_logic.h"
#include "curves/curve_editor.h"
#include "curves/curve_list_logic.h"
#include "model/session.h"
#include "workspace/picture_marks.h"
#include "workspace/undo_marks.h"

namespace tracely {

namespace {

// Estimates the heap bytes of a string. A capacity up to 15 is taken to lie inside the string
// object and counts 0; a capacity of 20 counts 21, with the terminating null.
std::size_t TextBytes(const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; }

std::size_t RowBytes(const TPointRows::Row& row)
{
    std::size_t n = sizeof(row) + row.capacity() * sizeof(std::string);
    for (const std::string& s : row) n += TextBytes(s);
    return n;
}

std::size_t AxisBytes(const TAxDiscr& a)
{
    std::size_t n = sizeof(a) + TextBytes(a.Name) + TextBytes(a.TickInc);
    for (const TAxPnt& t : a.Ticks) n += TextBytes(t.X) + TextBytes(t.Y) + TextBytes(t.Value);
    return n;
}

bool ValidRow(const TPointRows& rows, int row) { return row >= 1 && row <= rows.RowCount(); }

// The row holding `content`: the row it was recorded at when it still holds it, else the
// last row that does (a store in between may have sorted the rows); 0 when none does.
int Locate(const TPointRows& rows, int hint, const TPointRows::Row& content)
{
    if (ValidRow(rows, hint) && rows.RowIs(hint, content)) return hint;
    for (int i = rows.RowCount(); i >= 1; --i)
        if (rows.RowIs(i, content)) return i;
    return 0;
}

// Puts `content` back as row `row`, the rows from there moving one place down.
bool InsertAt(TPointRows& rows, int row, const TPointRows::Row& content)
{
    // A result of 0 means that no row was inserted. The caller then draws no marks for it.
    const int at = rows.InsertRow(row);
    if (at == 0) return false;
    rows.SetRow(at, content);
    return true;
}

void DrawHighlight(TUndoContext& ctx, TPointRows& rows, int row)
{
    // Highlighted is set again only once the mark is drawn, so it does not name a row without a
    // highlight on the picture. The row highlighted before is not repainted here;
    // ClearRowHighlight does that and has to run while the old number still fits.
    rows.Highlighted = 0;
    if (!ValidRow(rows, row) || !ctx.CurvePanelShowing()) return;
    if (rows.List() != ctx.Targets.Editor->CurrentList()) return;
    std::vector<TMarkRequest> m;
    RowCellMarks(rows, row, TMarkOp::Draw, ctx.Targets.Modes->LastPointColor(), m);
    ctx.Apply(m);
    rows.Highlighted = row;
}

// After a curve was loaded into the editor: its selected row highlighted, as the panel
// shows a curve it loads.
void HighlightSelected(TUndoContext& ctx)
{
    TCurveEditor* e = ctx.Targets.Editor;
    if (!e || e->CurveNo < 1) return;
    TPointRows& rows = e->Current();
    if (rows.Highlighted != rows.Selected) DrawHighlight(ctx, rows, rows.Selected);
}

// Before axes move under the curves: the curve the editor shows goes into the work, by
// the axis numbers it was shown with. Returns its selected row (-1: no curve shown).
int StoreShownCurve(TUndoContext& ctx)
{
    TCurveEditor* e = ctx.Targets.Editor;
    if (!e || !ctx.Targets.CurveList || e->CurveNo < 1) return -1;
    const int selected = e->Current().Selected;
    ctx.Apply(ctx.Targets.Modes->StoreCurveEditor().Marks);
    return selected;
}

// Afterwards: the curve is loaded again with the moved axis numbers and the same row
// selected.
void LoadShownCurve(TUndoContext& ctx, int selected)
{
    // Only -1 means that nothing was stored. A 0 is a shown curve without a selected row, and that
    // curve still has to be loaded again.
    if (selected < 0) return;
    TCurveEditor* e = ctx.Targets.Editor;
    TCurveListLogic* list = ctx.Targets.CurveList;
    list->SelectCurve(list->Selected());
    TPointRows& rows = e->Current();
    if (ValidRow(rows, selected)) rows.Selected = selected;
    HighlightSelected(ctx);
    ctx.SwitchedCurve = true;
}

void RestoreTickState(TUndoContext& ctx, bool isX, const TTickSelection& sel)
{
    TAxisPanelLogic* p = ctx.Panel(isX);
    if (!p) return;
    const bool showing = ctx.AxisPanelShowing(isX);
    // With the panel off screen the highlight is restored as 0, since no highlight is drawn then.
    // Otherwise the tick is drawn below from what the panel holds after the restore, not from the
    // recorded number.
    p->RestoreState(sel.Shown, sel.Selected, showing ? sel.Highlighted : 0, sel.Automatic);
    if (showing && p->HighlightedTick() > 0 && p->Axis()) {
        std::vector<TMarkRequest> m;
        TickMark(*p->Axis(), p->HighlightedTick(), TMarkOp::Draw, p->HighlightColor(), m);
        ctx.Apply(m);
    }
}

OneBased<TAxDiscr, TGrphWork::MaxAxes>& AxesOf(TGrphWork& w, bool isX) { return isX ? w.XAxes : w.YAxes; }
std::int32_t& CountOf(TGrphWork& w, bool isX) { return isX ? w.XAxisCount : w.YAxisCount; }

// The curve slots as deleting curve n leaves them (curves moved, not copied).
void RemoveCurveSlot(TGrphWork& w, int n)
{
    // With 4 curves and n = 2, curve 3 goes to slot 2 and curve 4 to slot 3, slot 4 is cleared and
    // the count becomes 3. n must lie in 1..CurveCount. The clearing matters because the last slot
    // holds a moved-from curve, or the removed one when n was the last.
    for (int i = n; i < w.CurveCount; ++i) w.Curves[i] = std::move(w.Curves[i + 1]);
    w.Curves[w.CurveCount].Clear();
    --w.CurveCount;
}

void InsertCurveSlot(TGrphWork& w, int n, TCurve&& curve)
{
    // Runs from the top down so that no curve is overwritten before it has moved. With 3 curves
    // and n = 2, curve 3 goes to slot 4, curve 2 to slot 3 and the new one into slot 2. The caller
    // must see to it that slot CurveCount + 1 exists.
    for (int i = w.CurveCount; i >= n; --i) w.Curves[i + 1] = std::move(w.Curves[i]);
    w.Curves[n] = std::move(curve);
    ++w.CurveCount;
}

}  // namespace

// ---- Context ------------------------------------------------------------------------------

void TUndoEffect::Merge(const TUndoEffect& o)
{
    XAxes = XAxes || o.XAxes;
    YAxes = YAxes || o.YAxes;
    Curves = Curves || o.Curves;
    Entry = Entry || o.Entry;
    Pictures = Pictures || o.Pictures;
}

TGrphWork& TUndoContext::Work() { return Targets.Session->Work(); }

void TUndoContext::Apply(const std::vector<TMarkRequest>& marks)
{
    if (Targets.Marks && !marks.empty()) Targets.Marks->Apply(marks);
}

TAxisPanelLogic* TUndoContext::Panel(bool isX) const { return isX ? Targets.XPanel : Targets.YPanel; }

// A callback that is not set counts as a panel on screen; the axis panels below follow the same
// rule.
bool TUndoContext::CurvePanelShowing() const { return !Targets.CurvePanelShowing || Targets.CurvePanelShowing(); }

bool TUndoContext::AxisPanelShowing(bool isX) const
{
    return !Targets.AxisPanelShowing || Targets.AxisPanelShowing(isX);
}

// Brings curve n into the editor, where the row and field changes work. The curve shown so far is
// stored with its caption first, or its edits would be lost when n is loaded. SwitchedCurve is set
// only for a real switch and later keeps the step from restoring input modes. On false the callers
// leave without changing anything.
bool TUndoContext::ShowCurve(int n)
{
    TCurveEditor* e = Targets.Editor;
    if (!e || !Targets.CurveList || n < 1 || n > Work().CurveCount) return false;
    if (e->CurveNo == n) return true;
    Apply(Targets.Modes->StoreCurveEditor().Marks);
    Targets.CurveList->CaptionFromCurve();
    Targets.CurveList->SelectCurve(n);
    SwitchedCurve = true;
    Effect.Curves = true;
    return e->CurveNo == n;
}

void TUndoContext::ClearRowHighlight()
{
    TCurveEditor* e = Targets.Editor;
    if (!e) return;
    TPointRows& rows = e->Current();
    // The row is painted over in the curve's own colour. A number that no longer fits the rows is
    // dropped without drawing.
    if (ValidRow(rows, rows.Highlighted)) {
        std::vector<TMarkRequest> m;
        RowCellMarks(rows, rows.Highlighted, TMarkOp::Draw, e->Color, m);
        Apply(m);
    }
    rows.Highlighted = 0;
}

TKindState CaptureKind(const TGrphWork& work, const TCurveEditor* editor)
{
    TKindState s;
    s.UnsymErr = work.UnsymErr;
    // Without a shown curve only UnsymErr is filled in. With one, the kind is taken from the curve
    // in the work and from the editor separately, so that each gets its own value back.
    if (!editor || editor->CurveNo < 1 || editor->CurveNo > work.CurveCount) return s;
    const TCurve& c = work.Curves[editor->CurveNo];
    s.CurveNo = editor->CurveNo;
    s.CurveKind = c.Kind;
    s.MinMax = c.MinMax;
    s.EditorKind = editor->Kind;
    s.SymChecked = editor->SymChecked;
    return s;
}

TTickSelection CaptureSelection(const TAxisPanelLogic* panel)
{
    if (!panel) return {};
    return {panel->Shown(), panel->SelectedTick(), panel->HighlightedTick(), panel->AutomaticSwitch()};
}

TEntryFields CaptureEntry(const TGrphWork& w)
{
    return {w.EntryNo, w.VarCount, w.Vars[1], w.Vars[2], w.XVar, w.YVar};
}

// ---- Rows ---------------------------------------------------------------------------------

std::size_t TRowsChange::Bytes() const
{
    std::size_t n = sizeof(*this) + Edits.capacity() * sizeof(TRowEdit);
    // The two row objects of an edit are already part of sizeof(TRowEdit), and RowBytes counts
    // them once more, so they are taken off again.
    for (const TRowEdit& e : Edits) n += RowBytes(e.Before) + RowBytes(e.After) - 2 * sizeof(TPointRows::Row);
    return n;
}

// Joins two single-row rewrites only when the later one starts from the text this one left: "1" to
// "12" and then "12" to "123" become "1" to "123". The state before and the recorded row stay
// those of the first, so one undo goes back over both.
bool TRowsChange::Absorb(const TChange& later)
{
    const auto* o = dynamic_cast<const TRowsChange*>(&later);
    if (!o || o->CurveNo != CurveNo || o->List != List || Edits.size() != 1 || o->Edits.size() != 1) return false;
    TRowEdit& mine = Edits.front();
    const TRowEdit& theirs = o->Edits.front();
    if (mine.Kind != TRowEdit::Rewrite || theirs.Kind != TRowEdit::Rewrite || mine.After != theirs.Before) return false;
    mine.After = theirs.After;
    SelectedAfter = o->SelectedAfter;
    HighlightedAfter = o->HighlightedAfter;
    return true;
}

bool TRowsChange::Empty() const
{
    // An insert or a removal is never empty, even when a later edit cancels it. A list without
    // edits counts as empty.
    return std::all_of(Edits.begin(), Edits.end(),
                       [](const TRowEdit& e) { return e.Kind == TRowEdit::Rewrite && e.Before == e.After; });
}

void TRowsChange::apply(TUndoContext& ctx, bool undo)
{
    if (!ctx.ShowCurve(CurveNo)) return;
    TCurveEditor& e = *ctx.Targets.Editor;
    // Done before any row moves, while Highlighted still names the row that was painted.
    ctx.ClearRowHighlight();
    TPointRows& rows = e.Rows(List);
    std::vector<TMarkRequest> m;
    auto run = [&](const TRowEdit& ed) {
        TRowEdit::TKind kind = ed.Kind;
        const TPointRows::Row* from = &ed.Before;
        const TPointRows::Row* to = &ed.After;
        // Undo is the same edit seen from the other side: before and after change places, and an
        // insert becomes a removal. The switch below therefore serves both directions.
        if (undo) {
            std::swap(from, to);
            if (kind == TRowEdit::Insert) kind = TRowEdit::Remove;
            else if (kind == TRowEdit::Remove) kind = TRowEdit::Insert;
        }
        switch (kind) {
        case TRowEdit::Insert:
            if (InsertAt(rows, ed.Row, *to)) RowCellMarks(List, *to, TMarkOp::Draw, e.Color, m);
            break;
        case TRowEdit::Remove:
            // The row is found by its content, as its number may have changed since. When no row
            // holds that content the edit is passed over, and no mark is erased.
            if (const int i = Locate(rows, ed.Row, *from)) {
                RowCellMarks(List, *from, TMarkOp::Erase, 0, m);
                rows.DeleteRow(i);
            }
            break;
        case TRowEdit::Rewrite:
            if (const int i = Locate(rows, ed.Row, *from)) {
                for (std::size_t c = 0; c < to->size() && c < from->size(); ++c) {
                    // Equal cells are skipped, so their marks stay untouched on the picture. For a
                    // changed cell the old mark is erased before the new one is drawn.
                    if ((*from)[c] == (*to)[c]) continue;
                    CellMark(List, static_cast<int>(c), (*from)[c], TMarkOp::Erase, 0, m);
                    rows.SetCell(i, static_cast<int>(c), (*to)[c]);
                    CellMark(List, static_cast<int>(c), (*to)[c], TMarkOp::Draw, e.Color, m);
                }
            }
            break;
        }
    };
    // The recorded row numbers hold only in the order the edits were made. If row 2 was removed
    // twice, taking A and then B, undo puts B back at 2 and then A at 2, which gives A, B again;
    // running forwards would give B, A.
    if (undo) {
        for (auto it = Edits.rbegin(); it != Edits.rend(); ++it) run(*it);
    } else {
        for (const TRowEdit& ed : Edits) run(ed);
    }
    ctx.Apply(m);
    // The selected row shows highlighted while the panel is on screen, as the panel
    // draws it.
    const int selected = undo ? SelectedBefore : SelectedAfter;
    rows.Selected = ValidRow(rows, selected) ? selected : 0;
    DrawHighlight(ctx, rows, rows.Selected);
    ctx.Effect.Curves = true;
}

std::size_t TRowsClear::Bytes() const
{
    return sizeof(*this) + static_cast<std::size_t>(Rows.RowCount()) * Rows.ColumnCount() * sizeof(std::uint32_t);
}

void TRowsClear::Undo(TUndoContext& ctx)
{
    if (!ctx.ShowCurve(CurveNo)) return;
    TCurveEditor& e = *ctx.Targets.Editor;
    ctx.ClearRowHighlight();
    TPointRows& rows = e.Rows(List);
    std::vector<TMarkRequest> m;
    m.reserve(static_cast<std::size_t>(Rows.RowCount()));
    // Copied and not moved, so the step still has the rows for another undo after a redo.
    if (Rows.List() == List) rows = Rows;
    for (int i = 1; i <= rows.RowCount(); ++i) RowCellMarks(rows, i, TMarkOp::Draw, e.Color, m);
    ctx.Apply(m);
    rows.Selected = ValidRow(rows, SelectedBefore) ? SelectedBefore : 0;
    DrawHighlight(ctx, rows, rows.Selected);
    ctx.Effect.Curves = true;
}

void TRowsClear::Redo(TUndoContext& ctx)
{
    if (!ctx.ShowCurve(CurveNo)) return;
    TCurveEditor& e = *ctx.Targets.Editor;
    ctx.ClearRowHighlight();
    TPointRows& rows = e.Rows(List);
    std::vector<TMarkRequest> m;
    m.reserve(static_cast<std::size_t>(rows.RowCount()));
    // The marks are worked out from the rows' texts, so they must be collected before ClearRows
    // takes the rows away.
    for (int i = 1; i <= rows.RowCount(); ++i) RowCellMarks(rows, i, TMarkOp::Erase, 0, m);
    ctx.Apply(m);
    rows.ClearRows();
    rows.Selected = rows.Highlighted = 0;
    ctx.Effect.Curves = true;
}

// Needs no switch of the shown curve: the kind is written straight into the work. If the editor
// shows that same curve, its fields are set as well, so that the two agree.
void TKindChange::apply(TUndoContext& ctx, const TKindState& s)
{
    TGrphWork& w = ctx.Work();
    w.UnsymErr = s.UnsymErr;
    if (s.CurveNo >= 1 && s.CurveNo <= w.CurveCount) {
        TCurve& c = w.Curves[s.CurveNo];
        c.Kind = s.CurveKind;
        c.MinMax = s.MinMax;
        TCurveEditor* e = ctx.Targets.Editor;
        if (e && e->CurveNo == s.CurveNo) {
            e->Kind = s.EditorKind;
            e->SymChecked = s.SymChecked;
        }
    }
    ctx.Effect.Curves = true;
}

// ---- Axes ---------------------------------------------------------------------------------

std::size_t TAxisChange::Bytes() const { return sizeof(*this) - 2 * sizeof(TAxDiscr) + AxisBytes(Before) + AxisBytes(After); }

// The later change on the same axis gives the state after, while the state before stays that of
// the first. Whether two steps may join at all is decided in TUndoStep::mergeWith.
bool TAxisChange::Absorb(const TChange& later)
{
    const auto* o = dynamic_cast<const TAxisChange*>(&later);
    if (!o || o->IsX != IsX || o->Number != Number) return false;
    After = o->After;
    SelAfter = o->SelAfter;
    return true;
}

void TAxisChange::apply(TUndoContext& ctx, const TAxDiscr& target, const TTickSelection& sel, bool undo)
{
    TGrphWork& w = ctx.Work();
    if (Number < 1 || Number > CountOf(w, IsX)) return;
    TAxDiscr& axis = AxesOf(w, IsX)[Number];
    TAxisPanelLogic* p = ctx.Panel(IsX);
    // A highlighted tick that stays where it is keeps its stroke, unless an undo draws the
    // axis again (below the highlight).
    const int wanted = ctx.AxisPanelShowing(IsX) ? sel.Highlighted : 0;
    // -1 stands for no panel or a panel showing another axis. It makes keep false, so keep also
    // guarantees that p is set where it is used below.
    const int now = p && p->Shown() == Number ? p->HighlightedTick() : -1;
    const bool keep = !undo && now > 0 && now == wanted && axis.Color == target.Color && now <= target.UsedTickCount() &&
                      axis.Ticks[now].X == target.Ticks[now].X && axis.Ticks[now].Y == target.Ticks[now].Y;
    if (p && !keep) ctx.Apply(p->ClearHighlight().Marks);
    std::vector<TMarkRequest> m;
    // Compares the axis as it is with the one to come, so it has to run before the assignment
    // below.
    AxisMarkDiff(axis, target, sel.Automatic && target.UsedTickCount() == 0, undo, m);
    ctx.Apply(m);
    // InUse follows the curves, which the axis's own steps do not change.
    const bool inUse = axis.InUse;
    axis = target;
    axis.InUse = inUse;
    TTickSelection shown = sel;
    // The panel is turned to the changed axis, whatever axis the recorded selection names.
    shown.Shown = Number;
    if (keep) {
        p->RestoreState(Number, sel.Selected, now, sel.Automatic);
    } else {
        RestoreTickState(ctx, IsX, shown);
    }
    (IsX ? ctx.Effect.XAxes : ctx.Effect.YAxes) = true;
}

std::size_t TAxisListChange::Bytes() const { return sizeof(*this) - sizeof(TAxDiscr) + AxisBytes(Axis); }

void TAxisListChange::Undo(TUndoContext& ctx)
{
    // Axes behind the one that comes or goes move: so do the axis numbers of the curves.
    const bool renumbers = Number < CountOf(ctx.Work(), IsX) + (Added ? 0 : 1);
    // The test above uses the count with the axis in place. Undoing the deletion of axis 2 with 3
    // axes left gives 2 < 4, so axes move and the shown curve is stored first; for a deleted axis
    // 4 it is 4 < 4, and nothing behind it moves.
    const int shown = renumbers ? StoreShownCurve(ctx) : -1;
    if (Added) remove(ctx);
    else add(ctx);
    finish(ctx, SelBefore, shown);
}

void TAxisListChange::Redo(TUndoContext& ctx)
{
    // Before a redo an added axis is absent and a deleted one present, the reverse of Undo, so the
    // 1 goes to the other case.
    const bool renumbers = Number < CountOf(ctx.Work(), IsX) + (Added ? 1 : 0);
    const int shown = renumbers ? StoreShownCurve(ctx) : -1;
    if (Added) add(ctx);
    else remove(ctx);
    finish(ctx, SelAfter, shown);
}

// Axis `Number` comes (back): after the others when it was added, between them when it
// was deleted, the curves on the axes behind it following it.
void TAxisListChange::add(TUndoContext& ctx)
{
    TGrphWork& w = ctx.Work();
    if (TAxisPanelLogic* p = ctx.Panel(IsX)) ctx.Apply(p->ClearHighlight().Marks);
    auto& axes = AxesOf(w, IsX);
    std::int32_t& count = CountOf(w, IsX);
    // Number may be one past the last axis, which appends. A gap, or a list already at MaxAxes,
    // leaves the work as it is.
    if (Number < 1 || Number > count + 1 || count >= TGrphWork::MaxAxes) return;
    for (int i = count; i >= Number; --i) axes[i + 1] = std::move(axes[i]);
    axes[Number] = Axis;
    ++count;
    for (int c = 1; c <= w.CurveCount; ++c) {
        // With Number 2, a curve on axis 2 goes to 3 and a curve on axis 1 stays. Only the work's
        // curves are renumbered, which is why the shown curve had to be stored beforehand and is
        // loaded again in finish.
        std::int32_t& ref = IsX ? w.Curves[c].XAxis : w.Curves[c].YAxis;
        if (ref >= Number) ++ref;
    }
    std::vector<TMarkRequest> m;
    AxisMarks(Axis, TMarkOp::Draw, m);
    ctx.Apply(m);
}

void TAxisListChange::remove(TUndoContext& ctx)
{
    TGrphWork& w = ctx.Work();
    if (TAxisPanelLogic* p = ctx.Panel(IsX)) ctx.Apply(p->ClearHighlight().Marks);
    if (Number < 1 || Number > CountOf(w, IsX)) return;
    std::vector<TMarkRequest> m;
    // The marks are taken from the axis while it is still in the work; after the deletion below
    // this number may belong to the next axis.
    AxisMarks(AxesOf(w, IsX)[Number], TMarkOp::Erase, m);
    ctx.Apply(m);
    if (IsX) w.DeleteXAxis(Number);
    else w.DeleteYAxis(Number);
}

void TAxisListChange::finish(TUndoContext& ctx, const TTickSelection& sel, int shownRow)
{
    // Armed axis modes are dropped, as the axis they worked on may have gone or changed its
    // number.
    ctx.Targets.Modes->DisarmAxisModes(IsX);
    RestoreTickState(ctx, IsX, sel);
    LoadShownCurve(ctx, shownRow);
    (IsX ? ctx.Effect.XAxes : ctx.Effect.YAxes) = true;
    ctx.Effect.Curves = true;
}

// ---- Curves -------------------------------------------------------------------------------

std::size_t TCurveListChange::Bytes() const
{
    return sizeof(*this) + static_cast<std::size_t>(std::max(0, Curve.Points.Allocated())) * sizeof(TCrvPnt) +
           TextBytes(Curve.Name);
}

void TCurveListChange::Undo(TUndoContext& ctx)
{
    TCurveEditor* e = ctx.Targets.Editor;
    TCurveListLogic* list = ctx.Targets.CurveList;
    if (!e || !list) return;
    TGrphWork& w = ctx.Work();
    // Refill loads a curve into the editor, so what the editor holds now is stored first.
    ctx.Apply(ctx.Targets.Modes->StoreCurveEditor().Marks);
    if (Added) {
        // An added curve stands last, so lowering the count takes it out: for Number 4 the count
        // becomes 3. The step keeps no copy, as Redo makes the curve anew with AddCurve.
        w.CurveCount = std::max(0, Number - 1);
        list->Refill(SelectedBefore);
        HighlightSelected(ctx);
    } else {
        // The curve goes back into the work; the step holds it again when it is redone.
        InsertCurveSlot(w, Number, std::move(Curve));
        w.UnsymErr = UnsymErrBefore;
        list->Refill(Number);
        // The curve is in the editor again after Refill, and its rows give the marks that the
        // deletion had erased.
        std::vector<TMarkRequest> m;
        const TPointRows& rows = e->Current();
        m.reserve(static_cast<std::size_t>(rows.RowCount()));
        for (int i = 1; i <= rows.RowCount(); ++i) RowCellMarks(rows, i, TMarkOp::Draw, e->Color, m);
        ctx.Apply(m);
        HighlightSelected(ctx);
    }
    ctx.SwitchedCurve = true;
    ctx.Effect.Curves = true;
}

void TCurveListChange::Redo(TUndoContext& ctx)
{
    TCurveEditor* e = ctx.Targets.Editor;
    TCurveListLogic* list = ctx.Targets.CurveList;
    if (!e || !list) return;
    TGrphWork& w = ctx.Work();
    if (!Added && e->CurveNo == Number) {
        // The curve about to go is shown as the undo loaded it: nothing to store.
        ctx.Targets.Modes->DisarmAll();
        ctx.ClearRowHighlight();
    } else {
        ctx.Apply(ctx.Targets.Modes->StoreCurveEditor().Marks);
        list->CaptionFromCurve();
    }
    if (Added) {
        list->AddCurve();
        HighlightSelected(ctx);
    } else if (Number >= 1 && Number <= w.CurveCount) {
        // As "Delete" does it: the rows' marks leave the picture, the curve leaves the work.
        if (e->CurveNo != Number) list->SelectCurve(Number);
        // Taken only after the editor has loaded the curve, since the move empties the slot that
        // loading reads. From here on the step owns the curve, until an undo moves it back.
        Curve = std::move(w.Curves[Number]);
        ctx.Apply(ctx.Targets.Modes->ClearList().Marks);
        // CurveNo -1 means that no curve is shown. It is set before the slots close up, or the
        // editor's old number would stand for the curve that moves into the slot.
        e->Empty();
        e->CurveNo = -1;
        RemoveCurveSlot(w, Number);
        w.UnsymErr = UnsymErrAfter;
        list->Refill(w.CurveCount > 0 ? 1 : 0);
        HighlightSelected(ctx);
    }
    ctx.SwitchedCurve = true;
    ctx.Effect.Curves = true;
}

bool TCurveFieldChange::Absorb(const TChange& later)
{
    // The same curve and field are enough here; that the later change starts where this one ended
    // is not checked. A name typed as "a", "ab", "abc" becomes one change to "abc", with the first
    // state before kept.
    const auto* o = dynamic_cast<const TCurveFieldChange*>(&later);
    if (!o || o->CurveNo != CurveNo || o->Field != Field) return false;
    TextAfter = o->TextAfter;
    ValueAfter = o->ValueAfter;
    return true;
}

void TCurveFieldChange::apply(TUndoContext& ctx, const std::string& text, int value)
{
    if (!ctx.ShowCurve(CurveNo)) return;
    TCurveEditor& e = *ctx.Targets.Editor;
    switch (Field) {
    case TCurveField::Name:
        e.Name = text;
        ctx.Targets.CurveList->NameLeft(text);
        break;
    case TCurveField::Indep1: e.Indep[1] = text; break;
    case TCurveField::Indep2: e.Indep[2] = text; break;
    case TCurveField::XAxis: e.XAxisIndex = value; break;
    case TCurveField::YAxis: e.YAxisIndex = value; break;
    case TCurveField::Color: {
        // The new colour is set first, as the marks below are drawn with it. The highlighted row
        // keeps the colour of the last point and does not lose its highlight.
        e.Color = value;
        const TPointRows& rows = e.Current();
        std::vector<TMarkRequest> m;
        for (int i = 1; i <= rows.RowCount(); ++i)
            RowCellMarks(rows, i, TMarkOp::Draw,
                         i == rows.Highlighted ? ctx.Targets.Modes->LastPointColor() : e.Color, m);
        ctx.Apply(m);
        break;
    }
    }
    ctx.Effect.Curves = true;
}

std::size_t TAddedPointsChange::Bytes() const
{
    return sizeof(*this) + Added.Points.capacity() * sizeof(TPnt);
}

void TAddedPointsChange::Undo(TUndoContext& ctx)
{
    TGrphWork& w = ctx.Work();
    const int n = Added.CurveNo;
    if (n < 1 || n > w.CurveCount) return;
    TCurveEditor* e = ctx.Targets.Editor;
    // The points are removed in the work itself, so a curve that is not shown needs no switch. A
    // shown one is stored before and loaded after; otherwise the editor would keep the removed
    // points.
    const bool shown = e && ctx.Targets.CurveList && e->CurveNo == n;
    if (shown) ctx.Apply(ctx.Targets.Modes->StoreCurveEditor().Marks);
    RemoveAddedPoints(w, Added);
    std::vector<TMarkRequest> m;
    for (const TPnt& p : Added.Points) CellMark(TRowList::Points, 0, CellText(p), TMarkOp::Erase, 0, m);
    ctx.Apply(m);
    if (shown) {
        ctx.Targets.CurveList->SelectCurve(n);
        HighlightSelected(ctx);
        ctx.SwitchedCurve = true;
    }
    ctx.Effect.Curves = true;
}

void TAddedPointsChange::Redo(TUndoContext& ctx)
{
    TGrphWork& w = ctx.Work();
    const int n = Added.CurveNo;
    if (n < 1 || n > w.CurveCount) return;
    TCurveEditor* e = ctx.Targets.Editor;
    const bool shown = e && ctx.Targets.CurveList && e->CurveNo == n;
    if (shown) ctx.Apply(ctx.Targets.Modes->StoreCurveEditor().Marks);
    std::vector<TExtractedPoint> points;
    for (const TPnt& p : Added.Points) {
        int x = 0, y = 0;
        // The points pass through their cell text, so they come back as the whole numbers that
        // text gives. One whose text does not parse is left out.
        if (ParseCell(CellText(p), x, y)) points.push_back({double(x), double(y)});
    }
    // The marks are drawn only when the points were really added to the curve.
    if (AddExtractedPoints(w, n, points, ctx.Targets.Session->Messages())) {
        std::vector<TMarkRequest> m;
        for (const TPnt& p : Added.Points)
            CellMark(TRowList::Points, 0, CellText(p), TMarkOp::Draw, w.Curves[n].Color, m);
        ctx.Apply(m);
    }
    if (shown) {
        ctx.Targets.CurveList->SelectCurve(n);
        HighlightSelected(ctx);
        ctx.SwitchedCurve = true;
    }
    ctx.Effect.Curves = true;
}

// ---- Work fields and pictures -----------------------------------------------------------------

bool TEntryChange::Absorb(const TChange& later)
{
    // There is only one set of entry fields, so any two such changes can join.
    const auto* o = dynamic_cast<const TEntryChange*>(&later);
    if (!o) return false;
    After = o->After;
    return true;
}

void TEntryChange::apply(TUndoContext& ctx, const TEntryFields& f)
{
    TGrphWork& w = ctx.Work();
    w.EntryNo = f.EntryNo;
    w.VarCount = f.VarCount;
    w.Vars[1] = f.Var1;
    w.Vars[2] = f.Var2;
    w.XVar = f.XVar;
    w.YVar = f.YVar;
    ctx.Effect.Entry = ctx.Effect.XAxes = ctx.Effect.YAxes = true;
}

std::size_t TPictureChange::Bytes() const
{
    // Each of the four pictures is counted in full, even where some of them share their pixels.
    return sizeof(*this) + static_cast<std::size_t>(Before.Displayed.sizeInBytes() + Before.Unmarked.sizeInBytes() +
                                                    After.Displayed.sizeInBytes() + After.Unmarked.sizeInBytes());
}

void TPictureChange::apply(TUndoContext& ctx, const TWorkPictures& pictures)
{
    ctx.Targets.Session->Pictures = pictures;
    ctx.Effect.Pictures = true;
}

// ---- Steps --------------------------------------------------------------------------------------

TUndoStep::TUndoStep(TUndoContext& ctx, const std::string& name, std::vector<std::unique_ptr<TChange>> changes)
    : ctx_(ctx), changes_(std::move(changes))
{
    setText(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

// Must be called while the step's result is on show, because the view is recorded here and
// compared at each later undo and redo.
void TUndoStep::SetModes(const TInputModes::TModeState& before, const TInputModes::TModeState& after)
{
    modesBefore_ = before;
    modesAfter_ = after;
    view_ = currentView();
}

TUndoStep::TView TUndoStep::currentView() const
{
    TView v;
    if (const TCurveEditor* e = ctx_.Targets.Editor) v.CurveNo = e->CurveNo;
    if (const TAxisPanelLogic* p = ctx_.Targets.XPanel) v.XShown = p->Shown();
    if (const TAxisPanelLogic* p = ctx_.Targets.YPanel) v.YShown = p->Shown();
    return v;
}

std::size_t TUndoStep::Bytes() const
{
    std::size_t n = sizeof(*this) + static_cast<std::size_t>(text().capacity()) * sizeof(QChar);
    for (const auto& c : changes_) n += c->Bytes();
    return n;
}

void TUndoStep::redo()
{
    // QUndoStack calls redo as soon as a step is pushed, when the user's action has already made
    // the change. The first call is therefore only noted; otherwise the change would be made
    // twice.
    if (!done_) {
        done_ = true;
        return;
    }
    apply(false);
}

void TUndoStep::undo() { apply(true); }

void TUndoStep::apply(bool undo)
{
    TInputModes& modes = *ctx_.Targets.Modes;
    ctx_.SwitchedCurve = false;
    // The modes come back only when nobody touched them since the step was done.
    bool restoreModes = false;
    // Checked before the changes run, as they may alter modes and view themselves. An undo expects
    // the modes left after the step, a redo those from before it.
    if (modesBefore_)
        restoreModes = modes.SaveState() == (undo ? *modesAfter_ : *modesBefore_) && currentView() == view_;

    if (undo) {
        // Later changes may build on earlier ones, so they are taken back last to first.
        for (auto it = changes_.rbegin(); it != changes_.rend(); ++it) (*it)->Undo(ctx_);
    } else {
        for (const auto& c : changes_) c->Redo(ctx_);
    }

    const bool rows = std::any_of(changes_.begin(), changes_.end(), [](const auto& c) { return c->TouchesCurveRows(); });
    if (modesBefore_) {
        // A switch to another curve on the way also rules out the recorded modes, and everything
        // is disarmed instead.
        if (restoreModes && !ctx_.SwitchedCurve) modes.RestoreState(undo ? *modesBefore_ : *modesAfter_);
        else modes.DisarmAll();
    } else if (rows) {
        // A cycle in mid-row would fill a row that may have moved.
        for (int i = 0; i < kCurveModeCount; ++i) {
            const auto m = static_cast<TCurveMode>(i);
            if (modes.IsArmed(m) && modes.CycleStep(m) > 1) {
                modes.DisarmCurveModes();
                break;
            }
        }
    }
    // Off the "Curves" page the work holds the curve the editor shows.
    TCurveEditor* e = ctx_.Targets.Editor;
    // The row changes edit the editor's copy, so without this store the work would keep the old
    // rows.
    if (rows && e && e->CurveNo >= 1 && !ctx_.CurvePanelShowing()) ctx_.Apply(modes.StoreCurveEditor().Marks);
}

bool TUndoStep::mergeWith(const QUndoCommand* other)
{
    const auto* o = dynamic_cast<const TUndoStep*>(other);
    if (!o || !open_ || !(o->key_ == key_) || changes_.size() != 1 || o->changes_.size() != 1) return false;
    // Tried last, because Absorb alters this step when it succeeds; all conditions that could
    // refuse the merge come before it.
    if (!changes_.front()->Absorb(*o->changes_.front())) return false;
    // The next undo compares the current modes with these, so they must be those left by the later
    // step.
    if (o->modesAfter_) modesAfter_ = o->modesAfter_;
    // A cell changed from "5" to "6" and back to "5" leaves nothing to undo. Marked obsolete, the
    // step is dropped by the undo stack.
    if (std::all_of(changes_.begin(), changes_.end(), [](const auto& c) { return c->Empty(); })) setObsolete(true);
    return true;
}

}  // namespace tracely
