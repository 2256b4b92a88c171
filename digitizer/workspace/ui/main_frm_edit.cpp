// The main window's "Edit" menu: undo and redo of every change the window makes to the
// work, and digitizing from the keyboard (the pointer moved by the arrow keys, Enter as
// the left button, Alt+arrow moving the selected point or mark).
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "axes/ui/ax_edt_frm.h"
#include "axes/ui/hd_frm.h"
#include "curves/ui/crv_all_edt_frm.h"
#include "workspace/axis_readout.h"
#include "workspace/ui/button_pages.h"
#include "workspace/ui/img_view.h"
#include "workspace/ui/main_frm.h"
#include "workspace/ui/picture_keys.h"
#include "workspace/undo_history.h"

namespace tracely {

namespace {

QString Latin1Text(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

void TMainFrm::buildEditMenu(QMenuBar* bar)
{
    QMenu* edit = bar->addMenu("&Edit");
    edit->setObjectName("EditMenu");
    edUndo = new QAction("Undo", this);
    edUndo->setObjectName("edUndo");
    edUndo->setShortcut(QKeySequence::Undo);
    edUndo->setStatusTip("Take back the last change");
    edRedo = new QAction("Redo", this);
    edRedo->setObjectName("edRedo");
    edRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edRedo->setStatusTip("Do the change taken back again");
    for (QAction* a : {edUndo, edRedo}) {
        a->setEnabled(false);
        edit->addAction(a);
    }
    connect(edUndo, &QAction::triggered, this, [this] { history_->Undo(); });
    connect(edRedo, &QAction::triggered, this, [this] { history_->Redo(); });
}

void TMainFrm::setupUndo()
{
    history_ = std::make_unique<TUndoHistory>();
    TUndoTargets& t = history_->Targets();
    t.Session = &session_;
    t.Modes = &modes_;
    t.Marks = &marks_;
    t.Editor = &CrvAllEdtFrm->Editor();
    t.CurveList = &CrvAllEdtFrm->ListLogic();
    t.XPanel = &XEdtFrm->Logic();
    t.YPanel = &YEdtFrm->Logic();
    // A panel off screen shows no highlighted row or tick.
    t.CurvePanelShowing = [this] { return CrvAllEdtFrm->isVisible(); };
    t.AxisPanelShowing = [this](bool isX) { return (isX ? XEdtFrm : YEdtFrm)->isVisible(); };
    for (TAxEdtFrm* panel : {XEdtFrm, YEdtFrm}) {
        panel->SetUndoHistory(history_.get());
        connect(panel, &TAxEdtFrm::ProcessingCommandsChanged, this, &TMainFrm::updateCalibration);
        // The curve editor keeps the axis numbers of the curve it holds (stored when the
        // "Curves" page was left): after a deletion it reads the moved numbers from the
        // work again, or its next store would put the curve on the wrong axis.
        connect(panel, &TAxEdtFrm::AxesRenumbered, this, [this] {
            if (MnPg->CurrentIndex() != CrvPage) CrvAllEdtFrm->Init();
        });
    }
    CrvAllEdtFrm->SetUndoHistory(history_.get());
    connect(CrvAllEdtFrm, &TCrvAllEdtFrm::CurveAxesChanged, this, &TMainFrm::updateCalibration);
    history_->Applied = [this](const TUndoEffect& effect) { undoApplied(effect); };
    QUndoStack& stack = history_->Stack();
    connect(&stack, &QUndoStack::indexChanged, this, &TMainFrm::updateUndoActions);
    connect(&stack, &QUndoStack::undoTextChanged, this, &TMainFrm::updateUndoActions);
    connect(&stack, &QUndoStack::redoTextChanged, this, &TMainFrm::updateUndoActions);
    updateUndoActions();

    readout_ = std::make_unique<TAxisReadout>();
    keys_ = new TPictureKeys(this, Img);
    qApp->installEventFilter(keys_);
    connect(keys_, &TPictureKeys::Nudge, this, &TMainFrm::nudgeSelected);
}

void TMainFrm::updateUndoActions()
{
    const bool undo = history_->CanUndo(), redo = history_->CanRedo();
    edUndo->setEnabled(undo);
    edRedo->setEnabled(redo);
    edUndo->setText(undo ? "Undo " + Latin1Text(history_->UndoText()) : QString("Undo"));
    edRedo->setText(redo ? "Redo " + Latin1Text(history_->RedoText()) : QString("Redo"));
}

void TMainFrm::recordEntry(const std::string& name, const std::function<void()>& op, bool typing)
{
    history_->RecordEntry(name, op, typing ? TMergeKey{6, 1, 0, 0} : TMergeKey{});
}

// The panels show what an undo or redo changed.
void TMainFrm::undoApplied(const TUndoEffect& effect)
{
    const TGrphWork& w = session_.Work();
    if (effect.Pictures) picturesReplaced();
    if (effect.Entry) {
        EntrEdt->setText(Latin1Text(w.EntryNo));
        const int count = std::clamp(w.VarCount, 0, TGrphWork::MaxVars);
        VrblBtns->button(count)->setChecked(true);
        FrstGrp->setVisible(count > 0);
        ScndGrp->setVisible(count > 1);
        VrHdFrm1->Reload();
        VrHdFrm2->Reload();
    }
    if (effect.XAxes) XEdtFrm->RefreshFromModel();
    if (effect.YAxes) YEdtFrm->RefreshFromModel();
    if (effect.Curves) CrvAllEdtFrm->RefreshFromModel();
    // Everything digitized undone: the picture may be rotated and skewed again.
    SetImageEditAllowed(w.NothingDigitized() && CrvAllEdtFrm->Editor().ListsEmpty());
    UpdateActions();
    updateCalibration();
}

void TMainFrm::nudgeSelected(int dx, int dy)
{
    if (Reading()) return;  // nothing changes the work while a project is read
    switch (MnPg->CurrentIndex()) {
    case AxPage: (AxPg->CurrentIndex() == XaxPage ? XEdtFrm : YEdtFrm)->NudgeSelected(dx, dy); break;
    case CrvPage: CrvAllEdtFrm->NudgeSelected(dx, dy); break;
    default: return;
    }
    UpdateActions();
    updateCalibration();
}

}  // namespace tracely
