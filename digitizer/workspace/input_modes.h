#pragma once
// The input modes of the digitizer: which panel has armed which mode, where each mode
// stands in its click cycle, and what a click on the picture does in each of them. The
// panels arm and disarm through this object and the picture view offers it the clicked
// pixels; what a click stores (axis points, ticks, curve rows) is decided here, and the
// marks to draw or erase come back as requests the view carries out.
//
// Axis modes write into the axis the panel shows (its TAxDiscr, passed on arming); curve
// modes write into the rows of the attached curve editor. Colours: axis marks in the
// drawing colour (the axis colour); a new curve mark and the selected row in the
// last-point colour, other rows in the curve colour.
#include <array>
#include <string>

#include "axes/tick_increment.h"
#include "curves/curve_editor.h"
#include "curves/curve_kind.h"
#include "workspace/input_requests.h"

namespace tracely {

class TAxDiscr;
class TDigitizerSession;

enum class TAxisMode { Basic, Scale, Ticks };

class TInputModes {
public:
    static constexpr TColor DefaultLastPointColor = 0xFF00FF;

    TInputModes(TDigitizerSession& session, IValueDialog& dialog);

    // DigitState: 0 until a work has been used since start-up, 1 while a work is in use
    // and no mode is armed, 2 while a mode is armed.
    int DigitState() const;
    // "Open" and a start-up that loaded a project.
    void SetWorkInUse();
    // Every mode off without any message (settings read, a new work started). A state 2
    // falls back to 1, since no mode is left to take a click.
    void ClearAll();

    void SetLastPointColor(TColor c) { lastPointColor_ = c; }
    TColor LastPointColor() const { return lastPointColor_; }
    TColor DrawingColor() const { return drawColor_; }

    // ---- Axis panels ---------------------------------------------------------------
    // The "Input" buttons of basic points, scale points and ticks: arms the mode for the
    // axis shown, or disarms it when armed. A basic-point "Input" while basic-point input
    // of either direction is armed disarms that instead. Ticks with "Auto Increm" refuse
    // arming when the constant does not convert ("Incorrect constant value").
    TInputResult PressAxisButton(bool isX, TAxisMode mode, TAxDiscr& axis);
    bool IsArmed(bool isX, TAxisMode mode) const;
    // Scale input waits for the first ("Minimum") point.
    bool ScaleMinimumExpected(bool isX) const;
    // "Auto Increm", "+"/"x" or the constant changed while tick input is armed.
    void ConfigureTickIncrement(bool isX, bool autoInc, int incMode, const std::string& tickInc);
    void DisarmAxisModes(bool isX);

    // ---- Curve editor --------------------------------------------------------------
    // The editor whose rows the curve modes fill (the curve panel's); nullptr detaches
    // and disarms the curve modes.
    void AttachCurveEditor(TCurveEditor* editor);
    // A mark button: arms the mode (changing the curve's Kind to the mode's kind) or
    // disarms it, with "ATTENTION! Error input is incompleted" where a row is half done.
    TInputResult PressCurveButton(TCurveMode mode);
    bool IsArmed(TCurveMode mode) const;
    // The step of the mode's cycle the next click does, 1-based.
    int CycleStep(TCurveMode mode) const;
    void DisarmCurveModes();

    // Editor operations that disarm every mode first.
    TInputResult DeleteRow();   // "Delete": the selected row of the current list
    // "Delete ErrX": "Error X" of the selected "Points" row; refused while the editor's
    // kind is 3 or above, where the button is disabled.
    TInputResult DeleteErrX();
    TInputResult DeleteErrY();  // "Delete ErrY"
    TInputResult ClearList();   // "Clear": every row of the current list
    TInputResult SelectRow(int row);  // a click into the current list
    TInputResult ClearHighlight();    // the selected row back to the curve colour
    TInputResult ChangeCurveColor(TColor color);  // ClrBx, not while loading
    // "Symmetric Error" ticked or unticked; refused while it is disabled.
    TInputResult SetSymmetric(bool checked);
    // The store of the curve panel: disarm every mode, clear the highlight, write the
    // editor back.
    TInputResult StoreCurveEditor();

    void DisarmAll();

    // ---- Clicks ----------------------------------------------------------------------
    // A pixel counts when 0 <= px <= picture width and 0 <= py <= picture height.
    bool InPicture(int px, int py) const;
    // The accepted pixel of a click (after the magnifier): offered, in state 2 only, to
    // the axis modes and then to the curve modes in their fixed order.
    TInputResult Click(int px, int py);

private:
    struct TAxisInput {
        TAxDiscr* Axis = nullptr;
        bool Basic = false;
        bool BasicDone = false;
        int FirstX = -1, FirstY = -1;  // the basic points entered so far, -1 = not yet
        int SecondX = -1, SecondY = -1;
        bool Scale = false;
        bool MinimumExpected = true;
        bool Ticks = false;
        TTickIncrement Increment;
    };
    struct TCurveInput {
        bool Armed = false;
        int Step = 1;
        int Row = 0;  // the row the cycle fills
    };

    TAxisInput& axisInput(bool isX) { return axes_[isX ? 0 : 1]; }
    const TAxisInput& axisInput(bool isX) const { return axes_[isX ? 0 : 1]; }
    TCurveInput& curveInput(TCurveMode m) { return curves_[static_cast<std::size_t>(m)]; }
    const TCurveInput& curveInput(TCurveMode m) const { return curves_[static_cast<std::size_t>(m)]; }
    bool anyArmed() const;
    bool editorReady() const;

    // Disarms everything the arming of `keep` may not share the picture with.
    void disarmOthers(bool keepPoint, bool keepUnsymPoint);
    void disarmCurve(TCurveMode m);

    void clickBasic(bool isX, int px, int py, TInputResult& r);
    void clickScale(bool isX, int px, int py, TInputResult& r);
    void clickTicks(bool isX, int px, int py, TInputResult& r);
    void clickCurve(TCurveMode m, int px, int py, TInputResult& r);
    TInputResult deleteErr(TMarkSlot slot);

    void rowMarks(const TPointRows& rows, int row, TMarkOp op, TColor color, TInputResult& r) const;
    void afterListChange(bool buttonsToKind0, TInputResult& r);

    TDigitizerSession& session_;
    IValueDialog& dialog_;
    TCurveEditor* editor_ = nullptr;
    std::array<TAxisInput, 2> axes_{};
    std::array<TCurveInput, kCurveModeCount> curves_{};
    int baseState_ = 0;
    TColor drawColor_ = 0;
    TColor lastPointColor_ = DefaultLastPointColor;

public:
    // ---- Undo ------------------------------------------------------------------------------
    // Everything the modes hold: what is armed, the axis each axis mode writes into, where
    // each cycle stands (the basic points entered so far, the scale point expected, the
    // last tick value of the auto increment, the row a curve cycle fills), DigitState and
    // the drawing colour. An undone click hands the modes back as they were before it.
    struct TModeState {
        std::array<TAxisInput, 2> Axes{};
        std::array<TCurveInput, kCurveModeCount> Curves{};
        int BaseState = 0;
        TColor DrawColor = 0;
        bool operator==(const TModeState& other) const;
    };
    TModeState SaveState() const;
    void RestoreState(const TModeState& state);
    // The axis the armed modes of a direction write into; nullptr while none is armed.
    TAxDiscr* ArmedAxis(bool isX) const;
    // The row the cycle of an armed curve mode fills next (0: a new row, or none).
    int CycleRow(TCurveMode mode) const;
    TCurveEditor* CurveEditor() const { return editor_; }
};

// The mark a column of a curve list draws: a cross for a point and for both points of a
// min-max pair, a stroke upwards at the end of an X error bar, a stroke to the right at
// the end of a Y error bar.
TMarkShape MarkShapeOf(TRowList list, TMarkSlot slot);

}  // namespace tracely
