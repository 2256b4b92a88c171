#pragma once
// The axis editing panel of one direction: the axis list over the axis definition. It
// edits the axes of its direction and the direction's variable, and arms the axis input
// modes whose clicks the picture view hands to the input-mode logic.
#include <QFrame>
#include <functional>
#include <string>

#include "axes/axis_panel_logic.h"
#include "axes/dt_mdl.h"
#include "axes/ui/ax_def_frm.h"
#include "axes/ui/ax_frm.h"
#include "axes/ui/tick_list_model.h"
#include "model/session.h"
#include "workspace/input_modes.h"
#include "workspace/picture_marks.h"

namespace tracely {

class TUndoHistory;
struct TMergeKey;

class TAxEdtFrm : public QFrame {
    Q_OBJECT
public:
    TAxEdtFrm(TDigitizerSession& session, TInputModes& modes, TPictureMarks& marks,
              TDtMdl& dictionary, QWidget* parent = nullptr);

    // Fills the panel for the X (isX) or the Y direction.
    void Init(bool isX);
    // Writes the variable and the axis shown back into the work and disarms the modes.
    void StoreCurrent();
    // Ends tick input ("Back" on the "Axes" page).
    void EndTickInput();
    // When the definition is showing, the selected tick's mark again in the axis colour.
    void UnhighlightSelectedTick();
    // Shows what a click on the picture changed (points, ticks, the automatic switch).
    void ApplyInputResult(const TInputResult& result);
    // The history the panel records its changes in (none: nothing is recorded).
    void SetUndoHistory(TUndoHistory* history) { history_ = history; }
    // Shows the work again after an undo or redo: the variable, the axis list and the
    // axis shown with its tick selection, as the panel's logic holds them.
    void RefreshFromModel();
    // Alt+arrow: the point whose frame has the keyboard focus ("Start", "End", "First",
    // "Last"), else the selected tick, moves by (dx, dy) picture pixels.
    void NudgeSelected(int dx, int dy);

    // The two parts, for the window's layout and for tests.
    TAxFrm* AxFrm() const { return axFrm_; }
    TAxDefFrm* AxDefFrm() const { return defFrm_; }
    const TAxisPanelLogic& Logic() const { return logic_; }
    TAxisPanelLogic& Logic() { return logic_; }

signals:
    // Something the processing commands depend on changed (an axis or its points).
    void ProcessingCommandsChanged();
    // An axis was deleted: the axes behind it, and the curves on them, moved one place down.
    void AxesRenumbered();

protected:
    void showEvent(QShowEvent* event) override;

    TDigitizerSession& session_;
    TInputModes& modes_;
    TPictureMarks& marks_;
    TDtMdl& dictionary_;
    bool isX_ = true;

private:
    TVarAxDiscr& variable();
    bool isLinear() const;
    std::string unitText() const;

    void connectAxisList();
    void connectDefinition();

    // Carries out an effect: disarming, marks; then the processing commands when asked.
    void apply(const TAxisPanelEffect& e);
    void fillAxisList();
    void showAxis();
    void refreshPoints();
    void refreshTicks();
    void refreshVisibility();
    void refreshModeButtons();
    void pressMode(TAxisMode mode);
    void configureIncrement();
    void runCheck();
    // An operation on the axis shown, on the axis list, on the direction's variable,
    // recorded as one step of the history.
    void record(const std::string& name, const std::function<void()>& op);
    void recordTyping(const std::string& name, int field, const std::function<void()>& op);
    void recordList(const std::string& name, const std::function<void()>& op);
    void recordVariable(const std::string& name, const std::function<void()>& op);
    void closeTyping();

    TAxisPanelLogic logic_;
    TAxFrm* axFrm_;
    TAxDefFrm* defFrm_;
    TTickListModel* ticks_;
    // Set while the panel fills its controls: their change events do nothing then.
    bool loading_ = false;
    // Init has run: the heading frame knows its quantity.
    bool initialized_ = false;
    TUndoHistory* history_ = nullptr;
};

}  // namespace tracely
