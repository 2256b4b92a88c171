#pragma once
// The undo history of the digitizer: every change the window makes to the work becomes
// one step that "Undo" takes back and "Redo" does again.
//
// The panels and the window record a change by handing the operation to one of the
// Record calls, which notes what the operation can change, runs it, and pushes a step
// with exactly what changed (nothing is pushed when nothing changed):
//
//   history.RecordAxis(isX, "Delete Tick", [&] { apply(logic_.DeleteTick()); });
//
// Field edits merge while the user types and become one step when the field is left
// (CloseMerge). A record inside another record, or during an undo or redo, only runs
// the operation. "New ..." and "Open" clear the history.
#include <QUndoStack>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "workspace/undo_commands.h"

namespace tracely {

class TUndoHistory {
public:
    static constexpr int StepLimit = 1000;

    explicit TUndoHistory(const TUndoTargets& targets = {});

    // The window sets the panels' logic once the panels exist.
    TUndoTargets& Targets() { return ctx_.Targets; }

    // ---- Recording --------------------------------------------------------------------
    // A click on the picture offered to the input modes, together with what the panels
    // do with it: the points, ticks or rows it added or filled, and the modes' cycles.
    void RecordClick(const std::function<void()>& click);
    // A mark button of the curve editor. Arming is no step, but the curve kind it sets
    // goes into the next step of that curve, so that undoing it gives the kind back too.
    void RecordArming(const std::function<void()>& press);
    // An operation on the axis the panel of direction isX shows.
    void RecordAxis(bool isX, const std::string& name, const std::function<void()>& op,
                    const TMergeKey& key = {});
    // "Input" or "Delete" of an axis list.
    void RecordAxisList(bool isX, const std::string& name, const std::function<void()>& op);
    // An operation on rows of the list the curve editor shows (a row deleted, a mark
    // deleted or moved, "Symmetric Error").
    void RecordRows(const std::string& name, const std::function<void()>& op, const TMergeKey& key = {});
    // "Clear" of the curve list shown.
    void RecordClear(const std::string& name, const std::function<void()>& op);
    // "Input" and "Delete" of the curve list.
    void RecordAddCurve(const std::function<void()>& op);
    void RecordDeleteCurve(const std::function<void()>& op);
    // A field of the curve editor; `typing` merges the edits until CloseMerge.
    void RecordCurveField(const std::string& name, TCurveField field, const std::function<void()>& op,
                          bool typing);
    // The entry number, the additional variables, a heading or unit, a scale.
    void RecordEntry(const std::string& name, const std::function<void()>& op, const TMergeKey& key = {});
    // "Rotate" and "Skew".
    void RecordPicture(const std::string& name, const std::function<void()>& op);
    // Points by colour, already added to the work.
    void RecordAddedPoints(const TAddedPoints& added);
    // The field being typed into was left: its step is complete.
    void CloseMerge();

    // ---- Undo and redo ------------------------------------------------------------------
    void Undo();
    void Redo();
    void Clear();
    bool CanUndo() const { return stack_.canUndo(); }
    bool CanRedo() const { return stack_.canRedo(); }
    std::string UndoText() const;
    std::string RedoText() const;
    int Count() const { return stack_.count(); }
    QUndoStack& Stack() { return stack_; }
    // The memory the steps hold, roughly.
    std::size_t Bytes() const;

    // Called after every undo and redo with what changed (the panels to show again).
    std::function<void(const TUndoEffect&)> Applied;

private:
    class TGuard;
    bool busy() const { return applying_ || depth_ > 0; }
    void push(const std::string& name, std::vector<std::unique_ptr<TChange>> changes, const TMergeKey& key,
              const TInputModes::TModeState* before = nullptr, const TInputModes::TModeState* after = nullptr);
    TKindState kindBefore() const;
    void step(bool undo);

    TUndoContext ctx_;
    QUndoStack stack_;
    int depth_ = 0;
    bool applying_ = false;
    // The kind a mark button gave a curve, before any step of that curve took it.
    std::optional<TKindState> pendingKind_;
};

}  // namespace tracely
