/*
 * Turns actions of the user into steps on a Qt undo stack by comparing the work before and after
 * them. Apart from points added by colour, which arrive already made, an action is handed over as
 * a function: the recorder copies what it may touch, runs it, compares, and pushes a step if
 * something it tracks changed. While busy() holds, the function just runs. Arming a mode makes no
 * step; the curve kind it replaced waits in pendingKind_ for a later step to take as its starting
 * kind. Undo and Redo share step(), which hands the effect to Applied.
 */
#include "workspace/undo_history.h"

#include <array>
#include <map>

#include "axes/axis_panel_logic.h"
#include "curves/curve_editor.h"
#include "curves/curve_list_logic.h"
#include "model/session.h"

namespace tracely {

namespace {

// The enumerators also serve as indexes into TRowsProbe::Lists, so their values must be distinct
// and lie within 0..2.
constexpr std::array<TRowList, 3> kLists{TRowList::Points, TRowList::MinMax, TRowList::Unsym};

// What an operation on the rows of the curve shown may change: the rows it may fill
// (the selected, the highlighted and the last row, and the rows the armed cycles fill),
// and the count, selection and highlight of each list.
struct TListProbe {
    int Count = 0, Selected = 0, Highlighted = 0;
    // Cells before the operation, keyed by 1-based row number. A rewrite of a row that is not in
    // here goes unnoticed by CompareRows.
    std::map<int, TPointRows::Row> Rows;
};
struct TRowsProbe {
    // Stays -1 when no curve was shown, which makes CompareRows report nothing.
    int CurveNo = -1;
    std::array<TListProbe, 3> Lists;
};

TRowsProbe Probe(const TCurveEditor* editor, const TInputModes& modes)
{
    TRowsProbe p;
    if (!editor || editor->CurveNo < 1) return p;
    p.CurveNo = editor->CurveNo;
    for (TRowList list : kLists) {
        const TPointRows& rows = editor->Rows(list);
        TListProbe& l = p.Lists[static_cast<std::size_t>(list)];
        l.Count = rows.RowCount();
        l.Selected = rows.Selected;
        l.Highlighted = rows.Highlighted;
        // Numbers may repeat or be out of range here; the loop below sorts that out. With 5 rows,
        // row 2 selected, no highlight (0) and a cycle at row 5, the candidates 2, 0, 5, 5 leave
        // rows 2 and 5 in the probe.
        std::vector<int> candidates{rows.Selected, rows.Highlighted, rows.RowCount()};
        for (int m = 0; m < kCurveModeCount; ++m)
            if (ModeList(static_cast<TCurveMode>(m)) == list)
                candidates.push_back(modes.CycleRow(static_cast<TCurveMode>(m)));
        for (int i : candidates)
            if (i >= 1 && i <= rows.RowCount()) l.Rows.emplace(i, rows.RowAt(i));
    }
    return p;
}

// The rows changes between a probe and the editor now: a row added at the end, the
// selected row removed, probed rows rewritten.
void CompareRows(const TRowsProbe& p, const TCurveEditor* editor, std::vector<std::unique_ptr<TChange>>& out)
{
    // Rows of two different curves cannot be compared, so nothing is recorded if the operation
    // made the editor show another one.
    if (!editor || p.CurveNo < 1 || editor->CurveNo != p.CurveNo) return;
    for (TRowList list : kLists) {
        const TListProbe& b = p.Lists[static_cast<std::size_t>(list)];
        const TPointRows& rows = editor->Rows(list);
        const int n = rows.RowCount();
        auto change = std::make_unique<TRowsChange>();
        change->CurveNo = p.CurveNo;
        change->List = list;
        int removed = 0;
        // One row more is taken as appended, so its number is the new count. It cannot be among
        // the probed rows, whose numbers end at the old count, and is therefore not reported again
        // as a rewrite.
        if (n == b.Count + 1) {
            change->Edits.push_back({TRowEdit::Insert, n, {}, rows.RowAt(n)});
        } else if (n == b.Count - 1 && b.Rows.count(b.Selected)) {
            // The cells of the removed row can only come from the probe, since the editor no
            // longer has them.
            removed = b.Selected;
            change->Edits.push_back({TRowEdit::Remove, removed, b.Rows.at(removed), {}});
        } else if (n != b.Count) {
            // Larger jumps in the count are left out here; emptying a list goes through
            // RecordClear, which copies all its rows.
            continue;  // not an operation of one row
        }
        for (const auto& [i, before] : b.Rows) {
            if (i == removed) continue;
            // Rows below a removed one have moved up. If row 3 of 5 was removed, probed row 5 is
            // compared with present row 4, while row 2 is still compared with row 2.
            const int now = removed && i > removed ? i - 1 : i;
            if (now >= 1 && now <= n && !rows.RowIs(now, before))
                change->Edits.push_back({TRowEdit::Rewrite, now, before, rows.RowAt(now)});
        }
        // A changed selection or highlight alone is not worth a step; both are stored only along
        // with an edit of the rows.
        if (change->Edits.empty()) continue;
        change->SelectedBefore = b.Selected;
        change->HighlightedBefore = b.Highlighted;
        change->SelectedAfter = rows.Selected;
        change->HighlightedAfter = rows.Highlighted;
        out.push_back(std::move(change));
    }
}

// Finds the 1-based number of an axis by its address, so the pointer must point into the work's
// own array; a pointer to a copy gives 0, as null does.
int AxisNumber(const TGrphWork& w, bool isX, const TAxDiscr* axis)
{
    if (!axis) return 0;
    const auto& axes = isX ? w.XAxes : w.YAxes;
    for (int i = 1; i <= TGrphWork::MaxAxes; ++i)
        if (&axes[i] == axis) return i;
    return 0;
}

// The name of a click's step from what it changed.
std::string ClickName(const std::vector<std::unique_ptr<TChange>>& changes)
{
    // The first axis or rows change decides the name; kind changes are passed over. RecordClick
    // lists axes ahead of rows, so an axis wins when both changed.
    for (const auto& c : changes) {
        if (const auto* a = dynamic_cast<const TAxisChange*>(c.get())) {
            if (!(a->Before.BasicStart == a->After.BasicStart) || !(a->Before.BasicEnd == a->After.BasicEnd))
                return "Add Basic Point";
            if (!(a->Before.ScaleFirst == a->After.ScaleFirst) || !(a->Before.ScaleLast == a->After.ScaleLast))
                return "Add Scale Point";
            return "Add Tick";
        }
        if (const auto* r = dynamic_cast<const TRowsChange*>(c.get())) {
            // There is a first edit because CompareRows drops changes without edits.
            const TRowEdit& e = r->Edits.front();
            if (e.Kind == TRowEdit::Insert) return r->List == TRowList::MinMax ? "Add Min-Max Pair" : "Add Point";
            const std::vector<std::string> captions = TPointRows(r->List).Captions();
            // A rewritten row is named after the caption of its first differing column. The size
            // checks keep the index within both the cells and the captions.
            for (std::size_t col = 0; col < e.After.size() && col < captions.size(); ++col)
                if (e.Before[col] != e.After[col]) return "Add " + captions[col];
            return "Add Point";
        }
    }
    return "Click";
}

}  // namespace

// Raises the nesting depth for the life of a recording. The destructor lowers it on each way out,
// including the early returns and an exception from the action.
class TUndoHistory::TGuard {
public:
    explicit TGuard(int& depth) : depth_(depth) { ++depth_; }
    ~TGuard() { --depth_; }

private:
    int& depth_;
};

TUndoHistory::TUndoHistory(const TUndoTargets& targets)
{
    ctx_.Targets = targets;
    // Qt accepts a limit only while the stack is empty, hence in the constructor. Beyond the limit
    // the stack deletes its oldest steps.
    stack_.setUndoLimit(StepLimit);
}

// The kind a new step should return to. If arming a mode changed the kind from 1 to 2 and a click
// then added a row, the step must start at 1, or undoing it would leave the curve with the kind of
// the arming. A pending kind of another curve is ignored.
TKindState TUndoHistory::kindBefore() const
{
    const TKindState now = CaptureKind(ctx_.Targets.Session->Work(), ctx_.Targets.Editor);
    if (pendingKind_ && pendingKind_->CurveNo == now.CurveNo) return *pendingKind_;
    return now;
}

void TUndoHistory::push(const std::string& name, std::vector<std::unique_ptr<TChange>> changes, const TMergeKey& key,
                        const TInputModes::TModeState* before, const TInputModes::TModeState* after)
{
    if (changes.empty()) return;
    auto* step = new TUndoStep(ctx_, name, std::move(changes));
    step->SetMergeKey(key);
    if (before && after) step->SetModes(*before, *after);
    // The stack takes ownership and calls redo() at once, which the step must ignore because the
    // change is already made. It may also merge the step into the previous one and delete it, so
    // the pointer must not be used after this call.
    stack_.push(step);
}

// What a click will do is not known beforehand, so both armed axes, the rows of all three lists
// and the kind are captured first, and the step is built from whatever differs afterwards.
void TUndoHistory::RecordClick(const std::function<void()>& click)
{
    if (busy()) {
        click();
        return;
    }
    TGuard guard(depth_);
    TInputModes& modes = *ctx_.Targets.Modes;
    TGrphWork& w = ctx_.Work();
    const TInputModes::TModeState modesBefore = modes.SaveState();
    struct TAxisProbe {
        int Number = 0;
        TAxDiscr Before;
        TTickSelection Sel;
    };
    std::array<TAxisProbe, 2> axes;
    for (bool isX : {true, false}) {
        TAxisProbe& a = axes[isX ? 0 : 1];
        a.Number = AxisNumber(w, isX, modes.ArmedAxis(isX));
        if (a.Number) {
            // A copy, since the click writes into the work's own axis.
            a.Before = (isX ? w.XAxes : w.YAxes)[a.Number];
            a.Sel = CaptureSelection(ctx_.Panel(isX));
        }
    }
    const TRowsProbe rows = Probe(ctx_.Targets.Editor, modes);
    const TKindState kind = kindBefore();

    click();

    std::vector<std::unique_ptr<TChange>> changes;
    std::vector<std::unique_ptr<TChange>> rowChanges;
    CompareRows(rows, ctx_.Targets.Editor, rowChanges);
    const TKindState kindAfter = CaptureKind(w, ctx_.Targets.Editor);
    // A kind change is recorded here only alongside changed rows, unlike in RecordRows, where it
    // is enough for a step by itself.
    if (!rowChanges.empty() && !(kind == kindAfter) && kind.CurveNo == kindAfter.CurveNo) {
        auto k = std::make_unique<TKindChange>();
        k->Before = kind;
        k->After = kindAfter;
        changes.push_back(std::move(k));
    }
    for (bool isX : {true, false}) {
        const TAxisProbe& a = axes[isX ? 0 : 1];
        if (!a.Number) continue;
        const TAxDiscr& now = (isX ? w.XAxes : w.YAxes)[a.Number];
        if (now == a.Before) continue;
        auto c = std::make_unique<TAxisChange>();
        c->IsX = isX;
        c->Number = a.Number;
        c->Before = a.Before;
        c->After = now;
        c->SelBefore = a.Sel;
        c->SelAfter = CaptureSelection(ctx_.Panel(isX));
        changes.push_back(std::move(c));
    }
    for (auto& c : rowChanges) changes.push_back(std::move(c));
    // Leaving here keeps pendingKind_, so a click that changed nothing does not lose the kind from
    // before the arming.
    if (changes.empty()) return;
    // The loop above moved the pointers out but left the vector its size, so rowChanges.empty()
    // still tells whether rows changed.
    if (!rowChanges.empty() || changes.size() > 1) pendingKind_.reset();
    const TInputModes::TModeState modesAfter = modes.SaveState();
    // Worked out in its own statement because the next one moves changes away, and the order in
    // which arguments are evaluated is not fixed.
    const std::string name = ClickName(changes);
    push(name, std::move(changes), {}, &modesBefore, &modesAfter);
}

// Makes no step, but remembers the kind that the press replaced so that kindBefore can give it to
// a later step.
void TUndoHistory::RecordArming(const std::function<void()>& press)
{
    if (busy()) {
        press();
        return;
    }
    TGuard guard(depth_);
    const TKindState before = CaptureKind(ctx_.Work(), ctx_.Targets.Editor);
    press();
    const TKindState after = CaptureKind(ctx_.Work(), ctx_.Targets.Editor);
    if (before == after || before.CurveNo < 1 || before.CurveNo != after.CurveNo) return;
    // Only the first arming counts: when one press takes the kind from 1 to 2 and the next from 2
    // to 3, the pending kind stays 1 and the next recorded rows change spans 1 to 3.
    if (!pendingKind_ || pendingKind_->CurveNo != before.CurveNo) pendingKind_ = before;
}

void TUndoHistory::RecordAxis(bool isX, const std::string& name, const std::function<void()>& op, const TMergeKey& key)
{
    TAxisPanelLogic* p = ctx_.Panel(isX);
    const int n = p ? p->Shown() : -1;
    if (busy() || n < 1) {
        op();
        return;
    }
    TGuard guard(depth_);
    // A reference into the work, so axes[n] below reads the old content before op() and the new
    // content after it. The operation must leave the axis at its number; adding and deleting
    // belong to RecordAxisList.
    auto& axes = isX ? ctx_.Work().XAxes : ctx_.Work().YAxes;
    auto c = std::make_unique<TAxisChange>();
    c->IsX = isX;
    c->Number = n;
    c->Before = axes[n];
    c->SelBefore = CaptureSelection(p);
    op();
    if (axes[n] == c->Before) return;
    c->After = axes[n];
    c->SelAfter = CaptureSelection(p);
    std::vector<std::unique_ptr<TChange>> changes;
    changes.push_back(std::move(c));
    push(name, std::move(changes), key);
}

void TUndoHistory::RecordAxisList(bool isX, const std::string& name, const std::function<void()>& op)
{
    TAxisPanelLogic* p = ctx_.Panel(isX);
    if (busy() || !p) {
        op();
        return;
    }
    TGuard guard(depth_);
    TGrphWork& w = ctx_.Work();
    auto& axes = isX ? w.XAxes : w.YAxes;
    const int count = isX ? w.XAxisCount : w.YAxisCount;
    const int shown = p->Shown();
    auto c = std::make_unique<TAxisListChange>();
    c->IsX = isX;
    c->SelBefore = CaptureSelection(p);
    // Kept in case the operation deletes the shown axis, as its content is gone afterwards. When
    // an axis is added instead, this copy is overwritten.
    if (shown >= 1) c->Axis = axes[shown];
    op();
    const int now = isX ? w.XAxisCount : w.YAxisCount;
    // The count tells what happened. Going from 2 to 3 means axis 3 is new and is copied now;
    // going from 3 to 2 with axis 2 shown means axis 2 was deleted. With an unchanged count, as
    // when an addition did not take place, there is no step.
    if (now == count + 1) {
        c->Added = true;
        c->Number = now;
        c->Axis = axes[now];
    } else if (now == count - 1 && shown >= 1) {
        c->Added = false;
        c->Number = shown;
    } else {
        return;
    }
    c->SelAfter = CaptureSelection(p);
    std::vector<std::unique_ptr<TChange>> changes;
    changes.push_back(std::move(c));
    push(name, std::move(changes), {});
}

void TUndoHistory::RecordRows(const std::string& name, const std::function<void()>& op, const TMergeKey& key)
{
    if (busy() || !ctx_.Targets.Editor) {
        op();
        return;
    }
    TGuard guard(depth_);
    const TRowsProbe rows = Probe(ctx_.Targets.Editor, *ctx_.Targets.Modes);
    const TKindState kind = kindBefore();
    op();
    std::vector<std::unique_ptr<TChange>> changes;
    const TKindState kindAfter = CaptureKind(ctx_.Work(), ctx_.Targets.Editor);
    // The numbers must agree because kinds of two different curves say nothing about a change.
    if (!(kind == kindAfter) && kind.CurveNo == kindAfter.CurveNo) {
        auto k = std::make_unique<TKindChange>();
        k->Before = kind;
        k->After = kindAfter;
        changes.push_back(std::move(k));
    }
    CompareRows(rows, ctx_.Targets.Editor, changes);
    if (changes.empty()) return;
    pendingKind_.reset();
    push(name, std::move(changes), key);
}

void TUndoHistory::RecordClear(const std::string& name, const std::function<void()>& op)
{
    TCurveEditor* e = ctx_.Targets.Editor;
    if (busy() || !e || e->CurveNo < 1) {
        op();
        return;
    }
    TGuard guard(depth_);
    auto clear = std::make_unique<TRowsClear>();
    const TPointRows& rows = e->Current();
    clear->CurveNo = e->CurveNo;
    clear->List = rows.List();
    clear->SelectedBefore = rows.Selected;
    clear->HighlightedBefore = rows.Highlighted;
    // The full list is copied, because a probe holds just a few rows and could not bring back the
    // rest.
    clear->Rows = rows;
    const TKindState kind = kindBefore();
    op();
    std::vector<std::unique_ptr<TChange>> changes;
    const TKindState kindAfter = CaptureKind(ctx_.Work(), e);
    if (!(kind == kindAfter) && kind.CurveNo == kindAfter.CurveNo) {
        auto k = std::make_unique<TKindChange>();
        k->Before = kind;
        k->After = kindAfter;
        changes.push_back(std::move(k));
    }
    // Looked up by the stored list, as the operation might change which list is current. A list
    // that was empty already, or still has rows, adds no change.
    if (!clear->Rows.Empty() && e->Rows(clear->List).Empty()) changes.push_back(std::move(clear));
    if (changes.empty()) return;
    pendingKind_.reset();
    push(name, std::move(changes), {});
}

void TUndoHistory::RecordAddCurve(const std::function<void()>& op)
{
    TCurveListLogic* list = ctx_.Targets.CurveList;
    if (busy() || !list) {
        op();
        return;
    }
    TGuard guard(depth_);
    const int count = ctx_.Work().CurveCount;
    auto c = std::make_unique<TCurveListChange>();
    c->Added = true;
    c->SelectedBefore = list->Selected();
    op();
    if (ctx_.Work().CurveCount != count + 1) return;
    // A new curve goes to the end, so its number is the old count plus one. Its content is not
    // stored in the step.
    c->Number = count + 1;
    std::vector<std::unique_ptr<TChange>> changes;
    changes.push_back(std::move(c));
    pendingKind_.reset();
    push("Add Curve", std::move(changes), {});
}

void TUndoHistory::RecordDeleteCurve(const std::function<void()>& op)
{
    TCurveListLogic* list = ctx_.Targets.CurveList;
    TGrphWork& w = ctx_.Work();
    const int n = list ? list->Selected() : 0;
    if (busy() || n < 1 || n > w.CurveCount) {
        op();
        return;
    }
    TGuard guard(depth_);
    const int count = w.CurveCount;
    auto c = std::make_unique<TCurveListChange>();
    c->Added = false;
    c->Number = n;
    c->SelectedBefore = n;
    // Must be copied before op(), which removes the curve and its points from the work.
    c->Curve = w.Curves[n];
    c->UnsymErrBefore = w.UnsymErr;
    op();
    if (w.CurveCount != count - 1) return;
    c->UnsymErrAfter = w.UnsymErr;
    std::vector<std::unique_ptr<TChange>> changes;
    changes.push_back(std::move(c));
    // The pending kind is tied to a curve number, which may mean a different curve after a
    // deletion.
    pendingKind_.reset();
    push("Delete Curve", std::move(changes), {});
}

void TUndoHistory::RecordCurveField(const std::string& name, TCurveField field, const std::function<void()>& op,
                                    bool typing)
{
    TCurveEditor* e = ctx_.Targets.Editor;
    if (busy() || !e || e->CurveNo < 1) {
        op();
        return;
    }
    TGuard guard(depth_);
    // Reads either the text or the value, depending on the field. The other one keeps its default
    // both before and after, so Empty() judges by the field that was read.
    auto read = [e, field](std::string& text, int& value) {
        switch (field) {
        case TCurveField::Name: text = e->Name; break;
        case TCurveField::Indep1: text = e->Indep[1]; break;
        case TCurveField::Indep2: text = e->Indep[2]; break;
        case TCurveField::XAxis: value = e->XAxisIndex; break;
        case TCurveField::YAxis: value = e->YAxisIndex; break;
        case TCurveField::Color: value = e->Color; break;
        }
    };
    auto c = std::make_unique<TCurveFieldChange>();
    c->CurveNo = e->CurveNo;
    c->Field = field;
    read(c->TextBefore, c->ValueBefore);
    op();
    // The editor now shows another curve, whose field would be mistaken for the new content of
    // this one.
    if (e->CurveNo != c->CurveNo) return;
    read(c->TextAfter, c->ValueAfter);
    if (c->Empty()) return;
    // Steps with equal keys can merge while open, so a word typed into one field is undone as a
    // whole. Typing into Indep2 of curve 3 gives {2, 3, 2, 0}; a default key has Kind 0 and never
    // merges.
    const TMergeKey key = typing ? TMergeKey{2, c->CurveNo, static_cast<int>(field), 0} : TMergeKey{};
    std::vector<std::unique_ptr<TChange>> changes;
    changes.push_back(std::move(c));
    push(name, std::move(changes), key);
}

void TUndoHistory::RecordEntry(const std::string& name, const std::function<void()>& op, const TMergeKey& key)
{
    if (busy()) {
        op();
        return;
    }
    TGuard guard(depth_);
    auto c = std::make_unique<TEntryChange>();
    c->Before = CaptureEntry(ctx_.Work());
    op();
    c->After = CaptureEntry(ctx_.Work());
    if (c->Empty()) return;
    std::vector<std::unique_ptr<TChange>> changes;
    changes.push_back(std::move(c));
    push(name, std::move(changes), key);
}

void TUndoHistory::RecordPicture(const std::string& name, const std::function<void()>& op)
{
    if (busy()) {
        op();
        return;
    }
    TGuard guard(depth_);
    auto c = std::make_unique<TPictureChange>();
    // Cheap despite the size: QImage copies share their pixels until one of them is written to.
    c->Before = ctx_.Targets.Session->Pictures;
    op();
    c->After = ctx_.Targets.Session->Pictures;
    // The keys are compared instead of the pixels. An unmodified copy has the same key as its
    // source, so an operation that leaves Displayed alone makes no step.
    if (c->After.Displayed.cacheKey() == c->Before.Displayed.cacheKey()) return;
    std::vector<std::unique_ptr<TChange>> changes;
    changes.push_back(std::move(c));
    push(name, std::move(changes), {});
}

// Call it after the points are in the work: there is no function to run, and the redo that comes
// with the push does nothing.
void TUndoHistory::RecordAddedPoints(const TAddedPoints& added)
{
    if (busy() || added.Points.empty()) return;
    auto c = std::make_unique<TAddedPointsChange>();
    c->Added = added;
    std::vector<std::unique_ptr<TChange>> changes;
    changes.push_back(std::move(c));
    push("Add Points by Colour", std::move(changes), {});
}

void TUndoHistory::CloseMerge()
{
    if (stack_.index() < 1) return;
    // index() counts the steps that are done, so with index 3 the last done one is command 2, the
    // one a new push would try to merge into. The stack hands it out as const, though push created
    // it as a plain object, which is why the const can be cast away.
    const auto* top = static_cast<const TUndoStep*>(stack_.command(stack_.index() - 1));
    const_cast<TUndoStep*>(top)->Close();
}

// ---- Undo and redo ------------------------------------------------------------------------------

void TUndoHistory::step(bool undo)
{
    if (busy() || (undo ? !stack_.canUndo() : !stack_.canRedo())) return;
    // Closes the step on top before the index moves; the call after the undo or redo closes the
    // one on top then. Undoing at index 3 closes command 2 first and command 1 afterwards, so
    // typing again in the same field starts a new step in either case.
    CloseMerge();
    // The pending kind describes the work as it was before this undo or redo and must not leak
    // into a later step.
    pendingKind_.reset();
    // Emptied first so that the window is told only about what this undo or redo changed.
    ctx_.Effect = {};
    applying_ = true;
    if (undo) stack_.undo();
    else stack_.redo();
    applying_ = false;
    // An undone or redone step may not merge with the next one either.
    CloseMerge();
    // Called last, when applying_ is down again and the stack has settled, so the receiver sees
    // the finished state. It may be unset.
    if (Applied) Applied(ctx_.Effect);
}

void TUndoHistory::Undo() { step(true); }

void TUndoHistory::Redo() { step(false); }

void TUndoHistory::Clear()
{
    // Steps refer to curves and axes by number, so none may outlive the work they were recorded
    // on; the pending kind goes for the same reason.
    stack_.clear();
    pendingKind_.reset();
}

// Empty when there is nothing to undo. The text comes back as Latin-1 bytes, not UTF-8.
std::string TUndoHistory::UndoText() const { return stack_.undoText().toLatin1().toStdString(); }

std::string TUndoHistory::RedoText() const { return stack_.redoText().toLatin1().toStdString(); }

std::size_t TUndoHistory::Bytes() const
{
    std::size_t n = 0;
    // Counts the undone steps too, since they keep their memory until a new push drops them.
    for (int i = 0; i < stack_.count(); ++i)
        if (const auto* s = dynamic_cast<const TUndoStep*>(stack_.command(i))) n += s->Bytes();
    return n;
}

}  // namespace tracely
