#pragma once
// The axis editing panel of one direction: the axis list over the axis definition. It
// edits the axes of its direction and the direction's variable, and arms the axis input
// modes whose clicks the picture view hands to the input-mode logic.
#include <QFrame>

#include "axes/dt_mdl.h"
#include "model/session.h"
#include "workspace/input_modes.h"
#include "workspace/picture_marks.h"

namespace tracely {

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

signals:
    // Something the processing commands depend on changed (an axis or its points).
    void ProcessingCommandsChanged();

protected:
    TDigitizerSession& session_;
    TInputModes& modes_;
    TPictureMarks& marks_;
    TDtMdl& dictionary_;
    bool isX_ = true;
};

}  // namespace tracely
