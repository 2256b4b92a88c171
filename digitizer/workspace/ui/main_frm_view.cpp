// The main window's "View" menu and the values under the mouse: the bar below the picture
// shows the mouse position in axis values once the X and Y axes shown are calibrated,
// and "Show Axis Grid" draws a line at every tick value of those axes over the picture.
// Both come from the compiler's calibration of the two axes (TAxisReadout).
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "axes/ui/ax_edt_frm.h"
#include "curves/ui/crv_all_edt_frm.h"
#include "workspace/axis_readout.h"
#include "workspace/ui/button_pages.h"
#include "workspace/ui/img_view.h"
#include "workspace/ui/main_frm.h"

namespace tracely {

void TMainFrm::buildViewMenu(QMenuBar* bar)
{
    QMenu* view = bar->addMenu("&View");
    view->setObjectName("ViewMenu");
    vwGrid = new QAction("Show Axis Grid", this);
    vwGrid->setObjectName("vwGrid");
    vwGrid->setCheckable(true);
    vwGrid->setStatusTip("Lines at the tick values of the calibrated axes, over the picture");
    view->addAction(vwGrid);
    connect(vwGrid, &QAction::toggled, this, &TMainFrm::updateCalibration);
}

QWidget* TMainFrm::buildValueBar()
{
    ValBr = new QStatusBar;
    ValBr->setObjectName("ValBr");
    ValBr->setAccessibleName("Axis Values");
    ValBr->setSizeGripEnabled(false);
    ValLbl = new QLabel(ValBr);
    ValLbl->setObjectName("ValLbl");
    ValLbl->setAccessibleName("Axis Values");
    ValLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ValBr->addWidget(ValLbl, 1);
    return ValBr;
}

void TMainFrm::updateCalibration()
{
    if (!readout_) return;  // the window is still being built
    int x = 0, y = 0;
    switch (MnPg->CurrentIndex()) {
    case CrvPage:
        if (CrvAllEdtFrm->ListLogic().EditorShown()) {
            x = CrvAllEdtFrm->Editor().XAxisIndex;
            y = CrvAllEdtFrm->Editor().YAxisIndex;
        }
        break;
    case AxPage:
        x = XEdtFrm->Logic().Shown();
        y = YEdtFrm->Logic().Shown();
        break;
    default: break;
    }
    readout_->Update(session_.Work(), x, y);
    Img->SetOverlay(vwGrid->isChecked() ? readout_->GridLines(session_.Pictures.Displayed.size())
                                        : std::vector<TGridLine>{});
    const std::string text = mousePx_ >= 0 ? readout_->Text(mousePx_, mousePy_, session_.Settings.DefaultPrecision)
                                           : std::string();
    ValLbl->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void TMainFrm::showReadout(int px, int py)
{
    mousePx_ = px;
    mousePy_ = py;
    updateCalibration();
}

}  // namespace tracely
