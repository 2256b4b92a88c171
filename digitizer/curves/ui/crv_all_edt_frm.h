#pragma once
// The curve editing panel: the curve list over the curve editor with its point lists and
// mark buttons. It arms the curve input modes whose clicks the picture view hands to the
// input-mode logic.
//
// The panel attaches its editor to the input modes when it is created. It does not
// touch them when it goes, since a window's input modes may already be gone by then.
#include <QFrame>
#include <QPointer>
#include <array>
#include <functional>
#include <string>

#include "curves/curve_editor.h"
#include "curves/curve_list_logic.h"
#include "curves/ui/crv_edt_frm.h"
#include "curves/ui/crv_frm.h"
#include "curves/ui/point_list_model.h"
#include "model/session.h"
#include "workspace/input_modes.h"
#include "workspace/picture_marks.h"

namespace tracely {

class TClrExtractDlg;
class TUndoHistory;
struct TAddedPoints;

class TCrvAllEdtFrm : public QFrame {
    Q_OBJECT
public:
    TCrvAllEdtFrm(TDigitizerSession& session, TInputModes& modes, TPictureMarks& marks,
                  QWidget* parent = nullptr);
    ~TCrvAllEdtFrm() override;

    // Fills the panel from the work.
    void Init();
    // Writes the curve shown back into the work and disarms the curve modes.
    void StoreCurrent();
    // Clears the selection of the point lists (before the curve is stored on a page change).
    void ClearPointSelection();
    // Shows what a click on the picture changed (rows, selection, the return to the start).
    void ApplyInputResult(const TInputResult& result);

    // The two parts, for the window's layout and for tests.
    TCrvFrm* CrvFrm() const { return crvFrm_; }
    TCrvEdtFrm* CrvEdtFrm() const { return edtFrm_; }
    const TCurveEditor& Editor() const { return editor_; }
    TCurveEditor& Editor() { return editor_; }
    TCurveListLogic& ListLogic() { return logic_; }

    // The history the panel records its changes in (none: nothing is recorded).
    void SetUndoHistory(TUndoHistory* history) { history_ = history; }
    // Shows the work again after an undo or redo: the axis boxes, the curve list and the
    // editor as its logic holds them.
    void RefreshFromModel();
    // Alt+arrow: the mark of the current column of the selected row (the point when no
    // column is current) moves by (dx, dy) picture pixels.
    void NudgeSelected(int dx, int dy);

    // "By Colour...": the "Points by Colour" dialog for the curve shown, beside the
    // picture (not modal). It follows the curve selected and closes when the panel is
    // hidden or filled again, or when no curve is shown.
    void OpenExtractDialog();
    // The dialog while it is open, else nullptr (the picture view asks it where a press
    // goes).
    TClrExtractDlg* ExtractDialog() const;

signals:
    void ProcessingCommandsChanged();
    // The curve shown or its axes changed (the value read-out follows them).
    void CurveAxesChanged();
    // The dialog added points to the curve shown, and the editor shows them.
    void PointsExtracted(const tracely::TAddedPoints& added);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    TDigitizerSession& session_;
    TInputModes& modes_;
    TPictureMarks& marks_;

private:
    void connectList();
    void connectEditor();
    // Recorded as one step of the history.
    void recordRows(const std::string& name, const std::function<void()>& op);
    void recordField(const std::string& name, int field, const std::function<void()>& op, bool typing);
    void closeTyping();

    // Disarms, clears the highlight and writes the editor into the curve it shows; the
    // curve's row takes the curve's name.
    void storeShown();
    void applyMarks(const TInputResult& r) { marks_.Apply(r.Marks); }
    void fillCurveList();
    void refreshCaption();
    // Shows the curve of the editor (or hides the editor when it shows none).
    void showCurve();
    void fillAxisBox(QComboBox* box, bool isX);
    // While the panel is on screen, the selected row of the curve shown is drawn in the
    // last-point colour, as every row selected afterwards is.
    void highlightSelected();
    // The lists tell their views what changed; the selected row of the list shown is
    // selected in its view and scrolled into view.
    void refreshRows();
    // Button enabling and colours, the pages shown and "Symmetric Error".
    void refreshButtons();
    void refresh()
    {
        refreshRows();
        refreshButtons();
    }
    void pressMode(TCurveMode mode);
    void deleteRow();
    void pointListSelected(TRowList list);
    // The dialog takes the curve shown (after `force`, even when its number is the same).
    void followCurveInDialog(bool force);
    void closeExtractDialog();

    TPointListModel* model(TRowList list) const { return models_[static_cast<std::size_t>(list)]; }

    TCurveEditor editor_;
    TCurveListLogic logic_;
    TCrvFrm* crvFrm_;
    TCrvEdtFrm* edtFrm_;
    std::array<TPointListModel*, 3> models_{};
    // Set while the panel fills its controls: their change events do nothing then.
    bool loading_ = false;
    QPointer<TClrExtractDlg> extractDlg_;
    TUndoHistory* history_ = nullptr;
};

}  // namespace tracely
