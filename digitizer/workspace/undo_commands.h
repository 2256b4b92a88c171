#pragma once
// The steps of the undo history. A step records exactly what one action of the user
// changed, never a copy of the whole work:
//   - a click, a deleted row or mark, a moved point: the rows of one curve list it
//     added, removed or rewrote (their cells before and after), the selection of that
//     list, the curve's kind, and for a click the input modes before and after it;
//   - anything done to an axis (a click, "Delete", "Sort", "Clear", "Calc", "Check", the
//     colour, the name, the increment): that one axis before and after (at most 30 ticks)
//     with the tick list's selection;
//   - "Clear" of a curve list: the rows it removed;
//   - a curve deleted: that one curve; an axis deleted: that one axis;
//   - a field of the curve editor or of the work (names, units, values, entry number);
//   - a rotation or skew: the picture before and after.
// Undo and redo carry the change out on the work, the curve editor and the panels'
// logic, with the marks a delete (or the click) makes, and tell the window which panels
// show changed content. Rows are found again by their content, so a curve whose rows
// were sorted by a store in between is still changed in the right row.
#include <QUndoCommand>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QImage>

#include "axes/ax_discr.h"
#include "curves/curve.h"
#include "curves/extracted_points.h"
#include "curves/point_rows.h"
#include "model/records.h"
#include "model/session.h"
#include "workspace/input_modes.h"

namespace tracely {

class TAxisPanelLogic;
class TCurveEditor;
class TCurveListLogic;
class TDigitizerSession;
class TGrphWork;
class TPictureMarks;

// What the steps work on. The panels' logic objects are those the window's panels show;
// tests give their own. A panel that is not on screen shows no highlighted row or tick.
struct TUndoTargets {
    TDigitizerSession* Session = nullptr;
    TInputModes* Modes = nullptr;
    TPictureMarks* Marks = nullptr;
    TCurveEditor* Editor = nullptr;        // attached to Modes
    TCurveListLogic* CurveList = nullptr;  // over Editor
    TAxisPanelLogic* XPanel = nullptr;
    TAxisPanelLogic* YPanel = nullptr;
    std::function<bool()> CurvePanelShowing;            // unset: showing
    std::function<bool(bool isX)> AxisPanelShowing;     // unset: showing
};

// What an undo or redo changed, for the window to show again.
struct TUndoEffect {
    bool XAxes = false;     // the X axis panel (its axes, points, ticks, variable)
    bool YAxes = false;
    bool Curves = false;    // the curve panel (list, editor, rows)
    bool Entry = false;     // entry number, additional variables, headings and units
    bool Pictures = false;  // the pictures were replaced
    void Merge(const TUndoEffect& o);
};

class TUndoContext {
public:
    TUndoTargets Targets;
    TUndoEffect Effect;
    // Set when a step had to load another curve into the editor (the modes were disarmed).
    bool SwitchedCurve = false;

    TGrphWork& Work();
    void Apply(const std::vector<TMarkRequest>& marks);
    TAxisPanelLogic* Panel(bool isX) const;
    bool CurvePanelShowing() const;
    bool AxisPanelShowing(bool isX) const;
    // Makes the editor show curve n, storing the curve it showed and loading n; false when
    // there is no editor or no such curve.
    bool ShowCurve(int n);
    // The selected row of the list shown back in the curve colour.
    void ClearRowHighlight();
};

// The kind of a curve and the work's error symmetry, which arming a mode, "Symmetric
// Error" and a list that became empty change.
struct TKindState {
    int CurveNo = 0;
    std::int32_t CurveKind = 0;
    bool MinMax = false;
    std::int32_t EditorKind = 0;
    bool SymChecked = true;
    bool UnsymErr = false;
    bool operator==(const TKindState&) const = default;
};
// The kind state of the curve the editor shows (CurveNo 0 when none).
TKindState CaptureKind(const TGrphWork& work, const TCurveEditor* editor);

// The tick list's state beside an axis.
struct TTickSelection {
    int Shown = -1;
    int Selected = 0;
    int Highlighted = 0;
    bool Automatic = false;
    bool operator==(const TTickSelection&) const = default;
};
TTickSelection CaptureSelection(const TAxisPanelLogic* panel);

// One change of a step.
class TChange {
public:
    virtual ~TChange() = default;
    virtual void Undo(TUndoContext& ctx) = 0;
    virtual void Redo(TUndoContext& ctx) = 0;
    // The memory the change holds, roughly.
    virtual std::size_t Bytes() const = 0;
    // Takes over the end state of a later change of the same thing (typing, moving).
    virtual bool Absorb(const TChange&) { return false; }
    // The change leaves everything as it found it (after absorbing).
    virtual bool Empty() const { return false; }
    // Curve rows or kinds changed: curve modes in mid-cycle are ended afterwards.
    virtual bool TouchesCurveRows() const { return false; }
};

// A row of a list added, removed or rewritten.
struct TRowEdit {
    enum TKind { Insert, Remove, Rewrite };
    TKind Kind = Insert;
    int Row = 0;  // 1-based, where it was (Remove, Rewrite) or went (Insert)
    TPointRows::Row Before;
    TPointRows::Row After;
};

class TRowsChange : public TChange {
public:
    int CurveNo = 0;
    TRowList List = TRowList::Points;
    std::vector<TRowEdit> Edits;
    int SelectedBefore = 0, HighlightedBefore = 0;
    int SelectedAfter = 0, HighlightedAfter = 0;

    void Undo(TUndoContext& ctx) override { apply(ctx, true); }
    void Redo(TUndoContext& ctx) override { apply(ctx, false); }
    std::size_t Bytes() const override;
    bool Absorb(const TChange& later) override;
    bool Empty() const override;
    bool TouchesCurveRows() const override { return true; }

private:
    void apply(TUndoContext& ctx, bool undo);
};

// "Clear" of a curve list: every row it removed (the list as it was, packed).
class TRowsClear : public TChange {
public:
    int CurveNo = 0;
    TRowList List = TRowList::Points;
    TPointRows Rows{TRowList::Points};
    int SelectedBefore = 0, HighlightedBefore = 0;

    void Undo(TUndoContext& ctx) override;
    void Redo(TUndoContext& ctx) override;
    std::size_t Bytes() const override;
    bool TouchesCurveRows() const override { return true; }
};

class TKindChange : public TChange {
public:
    TKindState Before, After;
    void Undo(TUndoContext& ctx) override { apply(ctx, Before); }
    void Redo(TUndoContext& ctx) override { apply(ctx, After); }
    std::size_t Bytes() const override { return sizeof(*this); }
    bool TouchesCurveRows() const override { return true; }

private:
    void apply(TUndoContext& ctx, const TKindState& s);
};

class TAxisChange : public TChange {
public:
    bool IsX = true;
    int Number = 0;
    TAxDiscr Before, After;
    TTickSelection SelBefore, SelAfter;

    void Undo(TUndoContext& ctx) override { apply(ctx, Before, SelBefore, true); }
    void Redo(TUndoContext& ctx) override { apply(ctx, After, SelAfter, false); }
    std::size_t Bytes() const override;
    bool Absorb(const TChange& later) override;
    bool Empty() const override { return Before == After; }

private:
    void apply(TUndoContext& ctx, const TAxDiscr& target, const TTickSelection& sel, bool undo);
};

// "Input" or "Delete" of an axis list.
class TAxisListChange : public TChange {
public:
    bool IsX = true;
    bool Added = true;
    int Number = 0;        // the axis added, or the one deleted
    TAxDiscr Axis;         // the new axis, or the deleted one
    TTickSelection SelBefore, SelAfter;

    void Undo(TUndoContext& ctx) override;
    void Redo(TUndoContext& ctx) override;
    std::size_t Bytes() const override;

private:
    void add(TUndoContext& ctx);
    void remove(TUndoContext& ctx);
    // shownRow: the selected row of the curve the editor showed before the axes moved
    // (-1: nothing to load again).
    void finish(TUndoContext& ctx, const TTickSelection& sel, int shownRow);
};

// "Input" or "Delete" of the curve list.
class TCurveListChange : public TChange {
public:
    bool Added = true;
    int Number = 0;      // the curve added, or the one deleted
    int SelectedBefore = 0;
    TCurve Curve;        // the deleted curve (with its points)
    bool UnsymErrBefore = false, UnsymErrAfter = false;

    void Undo(TUndoContext& ctx) override;
    void Redo(TUndoContext& ctx) override;
    std::size_t Bytes() const override;
    bool TouchesCurveRows() const override { return true; }
};

enum class TCurveField { Name, Indep1, Indep2, XAxis, YAxis, Color };

class TCurveFieldChange : public TChange {
public:
    int CurveNo = 0;
    TCurveField Field = TCurveField::Name;
    std::string TextBefore, TextAfter;  // Name, Indep1, Indep2
    int ValueBefore = 0, ValueAfter = 0;  // axis index, colour

    void Undo(TUndoContext& ctx) override { apply(ctx, TextBefore, ValueBefore); }
    void Redo(TUndoContext& ctx) override { apply(ctx, TextAfter, ValueAfter); }
    std::size_t Bytes() const override { return sizeof(*this) + TextBefore.capacity() + TextAfter.capacity(); }
    bool Absorb(const TChange& later) override;
    bool Empty() const override { return TextBefore == TextAfter && ValueBefore == ValueAfter; }

private:
    void apply(TUndoContext& ctx, const std::string& text, int value);
};

// The fields of the "Entry + Variables" page and of the axis variables.
struct TEntryFields {
    std::string EntryNo;
    std::int32_t VarCount = 0;
    TVarDiscr Var1, Var2;
    TVarAxDiscr XVar, YVar;
    bool operator==(const TEntryFields&) const = default;
};
TEntryFields CaptureEntry(const TGrphWork& work);

class TEntryChange : public TChange {
public:
    TEntryFields Before, After;
    void Undo(TUndoContext& ctx) override { apply(ctx, Before); }
    void Redo(TUndoContext& ctx) override { apply(ctx, After); }
    std::size_t Bytes() const override { return sizeof(*this); }
    bool Absorb(const TChange& later) override;
    bool Empty() const override { return Before == After; }

private:
    void apply(TUndoContext& ctx, const TEntryFields& f);
};

// "Rotate" or "Skew": both pictures before and after (they share their pixels with
// the session's pictures until one of them is drawn on).
class TPictureChange : public TChange {
public:
    TWorkPictures Before, After;
    void Undo(TUndoContext& ctx) override { apply(ctx, Before); }
    void Redo(TUndoContext& ctx) override { apply(ctx, After); }
    std::size_t Bytes() const override;

private:
    void apply(TUndoContext& ctx, const TWorkPictures& pictures);
};

// Points added by colour in one call.
class TAddedPointsChange : public TChange {
public:
    TAddedPoints Added;
    void Undo(TUndoContext& ctx) override;
    void Redo(TUndoContext& ctx) override;
    std::size_t Bytes() const override;
    bool TouchesCurveRows() const override { return true; }
};

// Which field a step belongs to while it is still open to merging (typing into a
// field, moving one point with repeated keys); Kind 0 never merges.
struct TMergeKey {
    int Kind = 0;
    int A = 0, B = 0, C = 0;
    bool operator==(const TMergeKey&) const = default;
};

// One entry of the history.
class TUndoStep : public QUndoCommand {
public:
    TUndoStep(TUndoContext& ctx, const std::string& name, std::vector<std::unique_ptr<TChange>> changes);

    // For a click: the modes before and after it, and which curve and axes the panels
    // showed. An undo (redo) hands the modes back as they were before (after) the click
    // when nothing has changed them since; else every mode is disarmed.
    void SetModes(const TInputModes::TModeState& before, const TInputModes::TModeState& after);
    void SetMergeKey(const TMergeKey& key) { key_ = key; }
    // Typing or moving ended: no later step merges into this one.
    void Close() { open_ = false; }

    void undo() override;
    void redo() override;
    int id() const override { return key_.Kind == 0 ? -1 : 1; }
    bool mergeWith(const QUndoCommand* other) override;

    std::size_t Bytes() const;
    const std::vector<std::unique_ptr<TChange>>& Changes() const { return changes_; }

private:
    struct TView {
        int CurveNo = -1, XShown = -1, YShown = -1;
        bool operator==(const TView&) const = default;
    };
    TView currentView() const;
    void apply(bool undo);

    TUndoContext& ctx_;
    std::vector<std::unique_ptr<TChange>> changes_;
    std::optional<TInputModes::TModeState> modesBefore_, modesAfter_;
    TView view_;
    TMergeKey key_;
    bool open_ = true;
    bool done_ = false;  // the first redo comes from the push: the change is already made
};

}  // namespace tracely
