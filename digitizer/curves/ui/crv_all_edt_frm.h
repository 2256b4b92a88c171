#pragma once
// The curve editing panel: the curve list over the curve editor with its point lists and
// mark buttons. It arms the curve input modes whose clicks the picture view hands to the
// input-mode logic.
#include <QFrame>

#include "model/session.h"
#include "workspace/input_modes.h"
#include "workspace/picture_marks.h"

namespace tracely {

class TCrvAllEdtFrm : public QFrame {
    Q_OBJECT
public:
    TCrvAllEdtFrm(TDigitizerSession& session, TInputModes& modes, TPictureMarks& marks,
                  QWidget* parent = nullptr);

    // Fills the panel from the work.
    void Init();
    // Writes the curve shown back into the work and disarms the curve modes.
    void StoreCurrent();
    // Clears the selection of the point lists (before the curve is stored on a page change).
    void ClearPointSelection();
    // Shows what a click on the picture changed (rows, selection, the return to the start).
    void ApplyInputResult(const TInputResult& result);

signals:
    void ProcessingCommandsChanged();

protected:
    TDigitizerSession& session_;
    TInputModes& modes_;
    TPictureMarks& marks_;
};

}  // namespace tracely
