// The main window's picture side: zoom, the two pictures, the mouse over the view and
// the clicks handed to the input modes.
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>

#include "axes/ui/ax_edt_frm.h"
#include "curves/ui/colour_extract_dlg.h"
#include "curves/ui/crv_all_edt_frm.h"
#include "workspace/ui/img_view.h"
#include "workspace/ui/ln_frm.h"
#include "workspace/ui/main_frm.h"
#include "workspace/ui/val_dlg.h"
#include "workspace/press_route.h"
#include "workspace/undo_history.h"
#include "workspace/view_geometry.h"

namespace tracely {

void TMainFrm::ScaleBarChange(int position)
{
    const double zoom = ZoomOfGauge(position);
    ZmPrcLbl->setText(QString::fromStdString(ZoomLabelText(zoom)));
    Img->SetZoom(zoom);
    DopImg->SetZoom(zoom);
}

void TMainFrm::resetZoom()
{
    ScaleBar->setValue(0);
    ZmPrcLbl->setText("100%");
}

// Both pictures become the new one; the unmarked copy gets its own pixels, so that the
// first mark does not copy the whole picture.
void TMainFrm::setPictures(const QImage& picture)
{
    TWorkPictures& p = session_.Pictures;
    p.Displayed = picture.format() == QImage::Format_ARGB32 ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    p.Unmarked = p.Displayed.copy();
    Img->horizontalScrollBar()->setValue(0);
    Img->verticalScrollBar()->setValue(0);
    picturesReplaced();
}

void TMainFrm::picturesReplaced()
{
    const QImage& shown = session_.Pictures.Displayed;
    imgWidth_ = shown.width();
    imgHeight_ = shown.height();
    Img->PictureReplaced();
    DopImg->PictureReplaced();
    UpdateActions();
}

void TMainFrm::ImgMouseMove(int px, int py)
{
    if (session_.Pictures.Displayed.isNull()) return;
    setHeaderSection(0, "X : " + PadCoord(px));
    setHeaderSection(1, "Y : " + PadCoord(py));
    showReadout(px, py);
}

namespace {

TPressRoute Route(const TClrExtractDlg* extraction, TMouseButton button, bool keyboard)
{
    return RouteOfPress(extraction && extraction->PickingColour(), extraction && extraction->DraggingRegion(), button,
                        keyboard);
}

}  // namespace

void TMainFrm::ImgMouseDown(TMouseButton button, int px, int py, QPoint global)
{
    if (Reading()) return;  // the keys that click at the pointer reach here too
    TClrExtractDlg* extraction = CrvAllEdtFrm->ExtractDialog();
    switch (Route(extraction, button, false)) {
    case TPressRoute::PickColour: extraction->PickColourAt(px, py); return;
    case TPressRoute::DragRegion: Img->BeginRegionDrag(); return;
    case TPressRoute::Ignore: return;
    case TPressRoute::InputModes: break;
    }
    // Pop-ups open with their top-left corner at the mouse.
    if (ownValues_) ownValues_->SetPosition(global);
    if (ownMagnifier_) ownMagnifier_->SetPosition(global);
    // The click and what the panels make of it are one step of the history.
    history_->RecordClick([&] {
        std::optional<TInputResult> result =
            PressOnPicture(modes_, *magnifier_, mouseInImage_, button, px, py, imgWidth_, imgHeight_);
        if (result) applyInputResult(*result);
    });
}

// The keyboard's way to a point: the magnifier at the pixel, as the right button opens it.
void TMainFrm::ImgKeyPick(int px, int py, QPoint global)
{
    if (Reading()) return;
    TClrExtractDlg* extraction = CrvAllEdtFrm->ExtractDialog();
    switch (Route(extraction, TMouseButton::Right, true)) {
    case TPressRoute::PickColour: extraction->PickColourAt(px, py); return;
    case TPressRoute::DragRegion:
    case TPressRoute::Ignore: return;
    case TPressRoute::InputModes: break;
    }
    if (ownValues_) ownValues_->SetPosition(global);
    if (ownMagnifier_) ownMagnifier_->SetPosition(global);
    history_->RecordClick([&] {
        std::optional<TInputResult> result =
            PressOnPicture(modes_, *magnifier_, true, TMouseButton::Right, px, py, imgWidth_, imgHeight_);
        if (result) applyInputResult(*result);
    });
}

void TMainFrm::ImgRegionDragged(const QRect& pictureRect)
{
    if (TClrExtractDlg* extraction = CrvAllEdtFrm->ExtractDialog(); extraction && extraction->DraggingRegion())
        extraction->SetRegion(pictureRect);
}

void TMainFrm::applyInputResult(const TInputResult& result)
{
    // A point taken from the picture fixes it: no rotation or skew from now on.
    if (result.Accepted) SetImageEditAllowed(false);
    marks_.Apply(result.Marks);
    XEdtFrm->ApplyInputResult(result);
    YEdtFrm->ApplyInputResult(result);
    CrvAllEdtFrm->ApplyInputResult(result);
    UpdateActions();
    updateCalibration();
}

}  // namespace tracely
