#pragma once
// The curve list of the curve panel without its widgets: one row per curve of the work
// (its caption), the row selected, and what "Input", a click into the list and "Delete"
// do to the work and to the curve editor.
//
// The editor's input modes belong to the picture's input-mode logic, so the caller
// disarms them and stores the editor into the curve it shows before each of these
// operations, and erases the marks of the editor's list before a curve is deleted.
#include <string>
#include <vector>

#include "curves/curve_editor.h"

namespace tracely {

class TGrphWork;

inline constexpr const char* kNoCurveSelectedText = "No curve is selected";
inline constexpr const char* kNewCurveName = "CURVE";
inline constexpr TColor kNewCurveColor = 0x00FF00;  // lime

class TCurveListLogic {
public:
    static constexpr int MaxListedCurves = 50;

    TCurveListLogic(TGrphWork& work, TCurveEditor& editor) : work_(work), editor_(editor) {}

    // Rows for the curves 1..CurveCount; the first one is selected and loaded into the
    // editor, or the editor shows no curve when the work has none.
    void Init();
    // The rows made again from the work and row `row` loaded (0: none), as Init followed
    // by SelectCurve, loading one curve only (after an undone or redone change of the list).
    void Refill(int row);

    int RowCount() const { return static_cast<int>(captions_.size()); }
    // Caption of row 1..RowCount; empty out of range.
    const std::string& Caption(int row) const;
    // Selected row, 0 = none.
    int Selected() const { return selected_; }
    // The editor shows a curve (the panel shows the editor).
    bool EditorShown() const { return editor_.CurveNo >= 1; }
    bool Full() const { return RowCount() >= MaxListedCurves; }

    // "Input": a new curve "CURVE" in lime after the others, selected, loaded and stored
    // at once with its empty lists. False, with nothing changed, when the list is full.
    bool AddCurve();
    // A click into the list: row 1..RowCount is loaded into the editor; 0 (no row
    // selected) leaves the editor showing no curve.
    void SelectCurve(int row);
    // The question "Delete " + caption + "?" before the selected curve is deleted.
    std::string DeleteQuestion() const;
    // After "Yes": empties the editor, deletes the curve from the work (the curves behind
    // it move one place down), removes its row and selects and loads the first row.
    void DeleteSelected();

    // The name edit: a non-empty text becomes the selected row's caption.
    void NameEdited(const std::string& text);
    // Leaving the name edit: the text becomes the caption in any case.
    void NameLeft(const std::string& text);
    // After the editor was stored: the selected row shows the curve's name.
    void CaptionFromCurve();

private:
    void load(int row);

    TGrphWork& work_;
    TCurveEditor& editor_;
    std::vector<std::string> captions_;
    int selected_ = 0;
};

}  // namespace tracely
